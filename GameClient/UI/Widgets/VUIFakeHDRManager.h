#pragma once
// The glow of a mover preview: collects, frame by frame, the previewed entities and particles that glow, and
// owns the post-process that blurs them and adds them over the preview's picture. One per preview.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"

#include <vector>

class VisBaseEntity_cl;
class VisContextCamera_cl;
class VisRenderContext_cl;
class VisRenderableTexture_cl;
class VUIFakeHDRPostProcess;

class VUIFakeHDRManager : public IVisCallbackHandler_cl
{
public:
    // The shader effect whose surfaces glow.
    static constexpr const char* kGlowEffectName = "GlowToonEffect";

    VUIFakeHDRManager();
    ~VUIFakeHDRManager() override;
    VUIFakeHDRManager(const VUIFakeHDRManager&) = delete;
    VUIFakeHDRManager& operator=(const VUIFakeHDRManager&) = delete;

    void SetCamera(VisContextCamera_cl* camera);
    // The preview's render context and targets, over which the glow is composed.
    void SetSource(VisRenderContext_cl* context, VisRenderableTexture_cl* colour, VisRenderableTexture_cl* depth);

    void Enable();
    void Disable();
    void ClearFrameLists();
    // False when listed already; otherwise lists the entity when one of its model's surfaces glows, and true.
    bool AddGlowEntity(VisBaseEntity_cl* entity);
    void AddParticles(const std::vector<const void*>& particleGroups);

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    const std::vector<VisBaseEntity_cl*>& GetGlowEntities() const { return m_glowEntities; }
    const std::vector<const void*>& GetGlowParticles() const { return m_glowParticles; }
    VUIFakeHDRPostProcess* GetPostProcess() const { return m_postProcess.GetPtr(); }
    VisContextCamera_cl* GetCamera() const { return m_camera.GetPtr(); }
    VisRenderContext_cl* GetSourceContext() const { return m_sourceContext.GetPtr(); }
    VisRenderableTexture_cl* GetSourceColour() const { return m_sourceColour.GetPtr(); }
    VisRenderableTexture_cl* GetSourceDepthStencil() const { return m_sourceDepth.GetPtr(); }

private:
    std::vector<VisBaseEntity_cl*> m_glowEntities;
    std::vector<const void*> m_glowParticles;
    VSmartPtr<VUIFakeHDRPostProcess> m_postProcess;
    VSmartPtr<VisContextCamera_cl> m_camera;
    VSmartPtr<VisRenderContext_cl> m_sourceContext;
    VSmartPtr<VisRenderableTexture_cl> m_sourceColour;
    VSmartPtr<VisRenderableTexture_cl> m_sourceDepth;
};
