#pragma once
// The engine's base of post-processing steps: a component that is initialised (building its contexts and
// textures), made active, and executed once per frame by the post-processing render loop of its target
// context (VPostProcessRenderLoop_cl). A step that finds a shader missing clears its valid flag.
#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/Engine/IVisRenderLoop_cl.h"

class VTextureObject;

class VPostProcessingBaseComponent : public IVObjectComponent
{
public:
    ~VPostProcessingBaseComponent() override;

    virtual void InitializePostProcessor() = 0;
    virtual void DeInitializePostProcessor() = 0;
    virtual void Execute() = 0;

    bool IsInitialized() const { return m_bIsInitialized; }
    void SetActive(bool active) { m_bActive = active; }
    bool IsActive() const { return m_bActive; }
    bool IsValid() const { return m_bValid; }

    // Source texture 0 and the count of sources.
    void SetSourceTexture(VTextureObject* texture);
    VTextureObject* GetSourceTexture() const { return m_source; }
    int GetSourceTextureCount() const { return m_source ? 1 : 0; }

protected:
    bool m_bIsInitialized = false;
    bool m_bValid = true;

private:
    bool m_bActive = false;
    VTextureObject* m_source = nullptr;
};

// The engine's render loop of a post-processing target context: runs its step while the step is active.
class VPostProcessRenderLoop_cl : public IVisRenderLoop_cl
{
public:
    explicit VPostProcessRenderLoop_cl(VPostProcessingBaseComponent* step) : m_step(step) {}
    void OnDoRenderLoop(void*) override
    {
        if (m_step->IsActive() && m_step->IsInitialized()) m_step->Execute();
    }

private:
    VPostProcessingBaseComponent* m_step;
};
