#pragma once
// The glow's post-process: the glow texture shrunk by four (or two), blurred horizontally and vertically a
// number of times between two small textures, and added back over the preview's picture.
#include "Platform/Engine/VPostProcessingBaseComponent.h"
#include "Platform/Engine/VRefCounter.h"

#include <array>
#include <cstdint>

class VCompiledTechnique;
class VisContextCamera_cl;
class VisRenderContext_cl;
class VisRenderableTexture_cl;
class VisScreenMask_cl;
class VUIFakeHDRManager;

class VUIFakeHDRPostProcess : public VPostProcessingBaseComponent
{
public:
    static constexpr float kDefaultPriority = 10002000.0f;
    // The glow context draws just before the post-process target context.
    static constexpr float kGlowPriorityOffset = 10.0f;

    explicit VUIFakeHDRPostProcess(VUIFakeHDRManager* manager);
    ~VUIFakeHDRPostProcess() override;

    void InitializePostProcessor() override;
    void DeInitializePostProcessor() override;
    void Execute() override;
    // The engine switch of the four render contexts.
    void SetContextsEnabled(bool enabled);

    // Settings; changing one while initialised builds the post-process again.
    void SetDownsampleMode(int32_t mode);
    void SetBlurPasses(int32_t passes);
    int32_t GetDownsampleMode() const { return m_downsampleMode; }
    float GetBlurScale() const { return m_blurScale; }
    int32_t GetBlurPasses() const { return m_blurPasses; }
    float GetPriority() const { return m_priority; }

    int32_t GetFullWidth() const { return m_fullWidth; }
    int32_t GetFullHeight() const { return m_fullHeight; }
    int32_t GetSmallWidth() const { return m_smallWidth; }
    int32_t GetSmallHeight() const { return m_smallHeight; }
    float GetBlurStepX() const { return m_blurStep[0]; }
    float GetBlurStepY() const { return m_blurStep[1]; }
    VisRenderContext_cl* GetGlowContext() const { return m_glowContext.GetPtr(); }
    VisRenderContext_cl* GetTargetContext() const { return m_targetContext.GetPtr(); }
    VisRenderableTexture_cl* GetGlowTexture() const { return m_glowTexture.GetPtr(); }
    VisRenderableTexture_cl* GetPingPongTexture(int index) const { return m_pingPong[index].GetPtr(); }
    // 0 downsample, 1 horizontal blur, 2 vertical blur, 3 composite.
    VisScreenMask_cl* GetMask(int step) const { return m_masks[step].GetPtr(); }

private:
    void BuildGlowContext(VisRenderContext_cl& source, VisContextCamera_cl* camera, int32_t multisampling);
    void BuildTargetContext(VisRenderContext_cl& source, VisContextCamera_cl* camera);
    void BuildPingPong(VisContextCamera_cl* camera);
    void BuildMasks();
    void Rebuild();
    void DrawMask(int step, VisRenderContext_cl* target);

    VUIFakeHDRManager* m_manager;
    int32_t m_downsampleMode = 1;
    float m_blurScale = 1.0f;
    std::array<float, 3> m_glowParams{0.0f, 0.01f, 0.1f};
    int32_t m_blurPasses = 10;
    float m_priority = kDefaultPriority;

    int32_t m_fullWidth = 0;
    int32_t m_fullHeight = 0;
    int32_t m_smallWidth = 0;
    int32_t m_smallHeight = 0;
    std::array<float, 2> m_blurStep{};
    VSmartPtr<VisRenderContext_cl> m_glowContext;
    VSmartPtr<VisRenderContext_cl> m_targetContext;
    VSmartPtr<VisRenderableTexture_cl> m_glowTexture;
    std::array<VSmartPtr<VisRenderableTexture_cl>, 2> m_pingPong;
    std::array<VSmartPtr<VisRenderContext_cl>, 2> m_pingPongContexts;
    std::array<VSmartPtr<VisScreenMask_cl>, 4> m_masks;
};
