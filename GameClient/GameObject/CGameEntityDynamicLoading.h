#pragma once
// The background load of one model or one texture through an engine resource snapshot. A model's snapshot
// streams its resource list ("<model>.model_data\resources.xml"); the loader has finished once the snapshot
// has gone through its entries and made the model's mesh and animation set. A loader whose list is missing,
// or whose snapshot ends without them, is stopped; the set that owns it is done without it.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VResourceSnapshot.h"

#include <cstdint>
#include <string>

class VDynamicMesh;
class VisAnimSequenceSet_cl;

class CGameEntityDynamicLoading : public VRefCounter, public VResourceSnapshot
{
public:
    static constexpr int32_t kStateNotScheduled = 0;
    static constexpr int32_t kStateLoading = 1;
    static constexpr int32_t kStateFinished = 2;
    static constexpr int32_t kFlagStopped = 0x1;
    static constexpr size_t kPathCapacity = 4096;

    CGameEntityDynamicLoading();
    ~CGameEntityDynamicLoading() override;

    // Keeps the path (".model" added for a model) and starts caching a model's resource list.
    void Setup(const char* path, bool texture);
    // False only when a model's resource list is missing (the loader is then stopped).
    virtual bool Schedule(IVResourceCreator* creator);
    // One tick of the snapshot; true once the loader has finished.
    bool CheckLoaded(float dt);

    void OnResourceCreated(VRefCounter* resource) override;
    void OnFinished() override {}

    int32_t GetState() const { return m_iState; }
    bool IsStopped() const { return (m_iFlags & kFlagStopped) != 0; }
    const std::string& GetPath() const { return m_szPath; }
    bool IsTexture() const { return m_bTexture != 0; }
    VDynamicMesh* GetMesh() const { return m_spMesh.GetPtr(); }
    VisAnimSequenceSet_cl* GetAnimSet() const { return m_spAnimSet.GetPtr(); }

private:
    std::string ResourceListName() const;

    int32_t m_bTexture = 0;
    int32_t m_iState = kStateNotScheduled;
    uint32_t m_iFlags = 0;
    VSmartPtr<VDynamicMesh> m_spMesh;
    VSmartPtr<VisAnimSequenceSet_cl> m_spAnimSet;
    std::string m_szPath;
};
