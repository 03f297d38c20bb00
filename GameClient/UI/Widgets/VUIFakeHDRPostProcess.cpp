/*
 * Builds and runs the chain that turns the glow texture into a soft halo over the picture.
 * InitializePostProcessor creates a glow context that fills the texture, a target context for the
 * result, two small textures with contexts of their own, and four masks, one for each drawing
 * step. Execute draws the masks in order, passing the image back and forth between the small
 * textures. DeInitializePostProcessor takes everything down again, and a changed setting goes
 * through both. The source context, the camera and the targets come from the manager, with the
 * main render context as the fallback source.
 */
#include "GameClient/UI/Widgets/VUIFakeHDRPostProcess.h"

#include "GameClient/UI/Widgets/VUIFakeHDRManager.h"
#include "GameClient/UI/Widgets/VUIFakeHDRRenderLoop.h"
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"
#include "Platform/Engine/VisRenderableTexture_cl.h"
#include "Platform/Engine/VisScreenMask_cl.h"
#include "Platform/Engine/VisShaders_cl.h"

namespace
{
// Engine values of the render set-up.
constexpr int32_t kGlowTextureFormat = 17;
constexpr uint32_t kGlowContextFlags = 525830u;
constexpr uint32_t kTargetContextFlags = 8192u;
constexpr uint32_t kPingPongContextFlags = 1130497u;
constexpr int32_t kAdditiveTransparency = 3;
constexpr uint32_t kAdditiveStateFlags = 7u;
constexpr const char* kPostProcessLibrary = "\\Shaders\\PostProcess.ShaderLib";

// The values index m_masks. kComposite has to stay last, because BuildMasks gives every step
// before it the small target size.
enum MaskStep
{
    kDownsample,
    kHorizontalBlur,
    kVerticalBlur,
    kComposite,
};

// The size shrunk by the factor, rounded to the nearest and then down to a multiple of the factor.
int32_t SmallSize(int32_t full, int32_t factor)
{
    // The mask clears the low bits, which works only for a factor that is a power of two. For 1080
    // and 4, (1080 + 2) / 4 is 270, and clearing two bits gives 268; 1920 gives 480.
    return ((full + factor / 2) / factor) & ~(factor - 1);
}

VisRenderableTexture_cl* MakeTexture(const char* name, int32_t width, int32_t height, int32_t samples)
{
    VisRenderableTextureConfig_t config;
    config.m_iWidth = width;
    config.m_iHeight = height;
    config.m_eFormat = kGlowTextureFormat;
    config.m_iMultiSampling = samples;
    // Resolving makes sense only for a multisampled texture; the small textures pass 0 samples and
    // skip it.
    config.m_bResolveMultiSampling = samples > 0;
    return VisRenderableTexture_cl::Create(name, config);
}

void CopyView(VisRenderContext_cl& to, const VisRenderContext_cl& from)
{
    to.SetFOV(from.GetFOVX(), from.GetFOVY());
    to.SetClipPlanes(from.GetNearClip(), from.GetFarClip());
}
} // namespace

VUIFakeHDRPostProcess::VUIFakeHDRPostProcess(VUIFakeHDRManager* manager) : m_manager(manager) {}

VUIFakeHDRPostProcess::~VUIFakeHDRPostProcess()
{
    // Does nothing when the post-process was shut down before, so an earlier Disable does no harm.
    DeInitializePostProcessor();
}

void VUIFakeHDRPostProcess::InitializePostProcessor()
{
    if (m_bIsInitialized || !m_manager) return;
    VisRenderContext_cl* source =
        m_manager->GetSourceContext() ? m_manager->GetSourceContext() : VisRenderContext_cl::GetMainRenderContext();
    VisContextCamera_cl* camera = m_manager->GetCamera() ? m_manager->GetCamera() : source->GetCamera();
    // Leaves before anything is built. The object then stays uninitialised, and a later call can
    // try again.
    if (source->GetWidth() <= 0 || source->GetHeight() <= 0) return;
    m_fullWidth = source->GetWidth();
    m_fullHeight = source->GetHeight();
    // The order matters: the masks built last need the glow texture, the shader library, the small
    // sizes and the small textures.
    BuildGlowContext(*source, camera, Vision::Contexts.GetRendererNodeSampleCount());
    BuildTargetContext(*source, camera);
    Vision::Shaders.LoadShaderLibrary(kPostProcessLibrary);
    // Mode 1 shrinks by four and any other value by two; BuildMasks picks the downsample technique
    // by the same test.
    const int32_t factor = m_downsampleMode == 1 ? 4 : 2;
    m_smallWidth = SmallSize(m_fullWidth, factor);
    m_smallHeight = SmallSize(m_fullHeight, factor);
    BuildPingPong(camera);
    BuildMasks();
    m_bIsInitialized = true;
    SetContextsEnabled(true);
}

void VUIFakeHDRPostProcess::BuildGlowContext(VisRenderContext_cl& source, VisContextCamera_cl* camera, int32_t samples)
{
    m_glowContext = new VisRenderContext_cl(camera, source.GetFOVX(), source.GetFOVY(), m_fullWidth, m_fullHeight, 5.0f,
                                            30000.0f, kGlowContextFlags);
    m_glowContext->SetName("UIFakeHDRRenderContext");
    m_glowContext->SetRenderFlags(0);
    m_glowContext->SetRenderLoop(new VUIFakeHDRRenderLoop(m_manager, &source, m_glowContext.GetPtr()));
    // Shares the source's depth buffer, which the glow loop does not clear, so the depth drawn
    // there is available to the glow pass.
    m_glowContext->SetDepthStencilTarget(source.GetDepthStencilTarget());
    // Replaces the clip range of 5 to 30000 passed to the constructor with the source's own, so
    // both views line up.
    CopyView(*m_glowContext, source);
    // With the default priority this is 10001990 against 10002000 for the target context, so the
    // texture is filled before Execute reads it.
    m_glowContext->SetPriority(m_priority - kGlowPriorityOffset);
    Vision::Contexts.AddContext(m_glowContext.GetPtr());

    m_glowTexture = MakeTexture("VUIFakeHDRTargetTexture", m_fullWidth, m_fullHeight, samples);
    if (!m_glowTexture) return;
    m_glowContext->SetRenderTarget(0, m_glowTexture.GetPtr());
    SetSourceTexture(m_glowTexture.GetPtr());
    m_glowTexture->SetResourceFlag(VResourceFlag::kKeep);
}

void VUIFakeHDRPostProcess::BuildTargetContext(VisRenderContext_cl& source, VisContextCamera_cl* camera)
{
    m_targetContext = new VisRenderContext_cl(camera, source.GetFOVX(), source.GetFOVY(), m_fullWidth, m_fullHeight,
                                              source.GetNearClip(), source.GetFarClip(), kTargetContextFlags);
    // A colour or depth target set on the manager takes precedence; each falls back to the
    // source's own separately.
    m_targetContext->SetRenderTarget(0, m_manager->GetSourceColour() ? m_manager->GetSourceColour()
                                                                     : source.GetRenderTarget(0));
    m_targetContext->SetDepthStencilTarget(m_manager->GetSourceDepthStencil() ? m_manager->GetSourceDepthStencil()
                                                                              : source.GetDepthStencilTarget());
    m_targetContext->SetName("VUIFakeHDRPostProcess");
    m_targetContext->SetRenderLoop(new VPostProcessRenderLoop_cl(this));
    m_targetContext->SetPriority(m_priority);
    CopyView(*m_targetContext, source);
    Vision::Contexts.AddContext(m_targetContext.GetPtr());
}

// Unlike the glow and target contexts, these are not added to the context manager. DrawMask
// activates them by hand in the middle of Execute.
void VUIFakeHDRPostProcess::BuildPingPong(VisContextCamera_cl* camera)
{
    for (int index = 0; index < 2; ++index)
    {
        const VString name = VString().Format("VUIFakeHDRPostProcess <<m_spPRT[%d]>>", index);
        m_pingPong[index] = MakeTexture(name.AsChar(), m_smallWidth, m_smallHeight, 0);
        m_pingPongContexts[index] = new VisRenderContext_cl(camera, 90.0f, 0.0f, m_smallWidth, m_smallHeight, 5.0f,
                                                            30000.0f, kPingPongContextFlags);
        m_pingPongContexts[index]->SetRenderTarget(0, m_pingPong[index].GetPtr());
        m_pingPongContexts[index]->SetName("VUIFakeHDRPostProcess:PingPong");
    }
}

// The texture given to a mask is the one it reads; Execute chooses where it draws. Horizontal blur
// reads texture 0 and vertical blur reads texture 1, so that no step reads the texture it is
// writing.
void VUIFakeHDRPostProcess::BuildMasks()
{
    m_masks[kDownsample] = new VisScreenMask_cl(m_glowTexture.GetPtr());
    m_masks[kHorizontalBlur] = new VisScreenMask_cl(m_pingPong[0].GetPtr());
    m_masks[kVerticalBlur] = new VisScreenMask_cl(m_pingPong[1].GetPtr());
    m_masks[kComposite] = new VisScreenMask_cl(m_pingPong[0].GetPtr());
    for (int step = kDownsample; step < kComposite; ++step)
        m_masks[step]->SetTargetSize(m_smallWidth, m_smallHeight);
    m_masks[kComposite]->SetTargetSize(m_fullWidth, m_fullHeight);
    // Only the last step adds to what its target holds, which keeps the picture under the glow.
    m_masks[kComposite]->SetTransparency(kAdditiveTransparency, kAdditiveStateFlags);
    // Without wrapping, blur samples past one edge do not bring in glow from the opposite edge.
    for (const auto& mask : m_masks)
        mask->SetWrapping(false, false);

    // One texel of the small texture times the blur scale. At 480 by 268 and scale 1 this is about
    // 0.00208 across and 0.00373 down.
    m_blurStep = {m_blurScale / static_cast<float>(m_smallWidth), m_blurScale / static_cast<float>(m_smallHeight)};
    VSmartPtr<VCompiledTechnique> blur(Vision::Shaders.CreateTechnique("Blur"));
    // The step here is one texel of the full-size glow texture, since that is what the downsample
    // reads: about 0.00052 across for a width of 1920.
    const VString downsampleParams =
        VString().Format("GlowParams=%f,%f,%f,%f;StepSize=%f,%f,0,0;", m_glowParams[0], m_glowParams[1],
                         m_glowParams[2], 0.0, 1.0 / m_fullWidth, 1.0 / m_fullHeight);
    VSmartPtr<VCompiledTechnique> downsample(Vision::Shaders.CreateTechnique(
        m_downsampleMode == 1 ? "GlowDownsample4x4" : "GlowDownsample2x2", downsampleParams.AsChar()));
    if (!blur || !downsample) m_bValid = false;
    // Both blur masks share one technique, which is why Execute sets the direction before each
    // draw.
    m_masks[kHorizontalBlur]->SetTechnique(blur.GetPtr());
    m_masks[kVerticalBlur]->SetTechnique(blur.GetPtr());
    m_masks[kDownsample]->SetTechnique(downsample.GetPtr());
    const VString compositeParams = VString().Format("invTexSize=%f,%f;", 1.0 / m_smallWidth, 1.0 / m_smallHeight);
    m_masks[kComposite]->SetTechnique(
        VSmartPtr<VCompiledTechnique>(
            Vision::Shaders.CreateTechnique("PositionTextureEmulateBilinear", compositeParams.AsChar()))
            .GetPtr());
}

// Undoes the build and can be called repeatedly. The contexts are stopped and detached from
// targets and render loop before they leave the context manager, and the base class lets go of the
// glow texture before the member does.
void VUIFakeHDRPostProcess::DeInitializePostProcessor()
{
    if (!m_bIsInitialized) return;
    SetContextsEnabled(false);
    for (VisRenderContext_cl* context : {m_targetContext.GetPtr(), m_glowContext.GetPtr()})
    {
        context->SetRenderTarget(0, nullptr);
        context->SetDepthStencilTarget(nullptr);
        context->SetRenderLoop(nullptr);
        Vision::Contexts.RemoveContext(context);
    }
    m_targetContext = nullptr;
    m_glowContext = nullptr;
    SetSourceTexture(nullptr);
    m_glowTexture = nullptr;
    for (auto& mask : m_masks)
        mask = nullptr;
    for (int index = 0; index < 2; ++index)
    {
        m_pingPong[index] = nullptr;
        m_pingPongContexts[index] = nullptr;
    }
    m_bIsInitialized = false;
}

void VUIFakeHDRPostProcess::SetContextsEnabled(bool enabled)
{
    for (VisRenderContext_cl* context : {m_glowContext.GetPtr(), m_targetContext.GetPtr(),
                                         m_pingPongContexts[0].GetPtr(), m_pingPongContexts[1].GetPtr()})
    {
        // Contexts are null before the first build and after a shutdown, so the switch may be
        // called at any time.
        if (context) context->SetRenderingEnabled(enabled);
    }
}

void VUIFakeHDRPostProcess::SetDownsampleMode(int32_t mode)
{
    m_downsampleMode = mode;
    Rebuild();
}

void VUIFakeHDRPostProcess::SetBlurPasses(int32_t passes)
{
    m_blurPasses = passes;
    Rebuild();
}

// Settings changed while nothing is built are just stored, and the next initialisation picks them
// up. After a rebuild the contexts are enabled, whatever their state was before.
void VUIFakeHDRPostProcess::Rebuild()
{
    if (!m_bIsInitialized) return;
    DeInitializePostProcessor();
    InitializePostProcessor();
}

void VUIFakeHDRPostProcess::DrawMask(int step, VisRenderContext_cl* target)
{
    // Activated first, because the mask is drawn into whichever context is current.
    target->Activate();
    Vision::RenderLoopHelper.Record("Mask", m_masks[step].GetPtr());
}

// Needs an initialised post-process, since the masks and contexts exist only then. The default ten
// passes make 22 draws: one downsample, twenty blurs and one composite.
void VUIFakeHDRPostProcess::Execute()
{
    VCompiledTechnique* blur = m_masks[kHorizontalBlur]->GetTechnique();
    DrawMask(kDownsample, m_pingPongContexts[0].GetPtr());
    // Each pass starts and ends in texture 0, the one the composite reads, so any number of passes
    // works; with zero the shrunken glow is added unblurred.
    for (int pass = 0; pass < m_blurPasses; ++pass)
    {
        if (blur) blur->SetConstant("StepSize", {m_blurStep[0], 0.0f, 0.0f, 0.0f});
        DrawMask(kHorizontalBlur, m_pingPongContexts[1].GetPtr());
        if (blur) blur->SetConstant("StepSize", {0.0f, m_blurStep[1], 0.0f, 0.0f});
        DrawMask(kVerticalBlur, m_pingPongContexts[0].GetPtr());
    }
    DrawMask(kComposite, m_targetContext.GetPtr());
}
