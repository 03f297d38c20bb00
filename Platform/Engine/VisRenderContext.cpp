#include "Platform/Engine/VisRenderContext.h"

#include "Platform/Engine/IVisRenderLoop_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderableTexture_cl.h"
#include "Platform/Engine/VisionVisibilityCollector_cl.h"

namespace
{
VisRenderContext_cl* g_currentContext = nullptr;

// Holds a reference to the new object and releases the old one.
template <class T> void Exchange(T*& slot, T* object)
{
    if (object) object->AddRef();
    if (slot) slot->Release();
    slot = object;
}
} // namespace

VisRenderContext_cl::VisRenderContext_cl() = default;

VisRenderContext_cl::VisRenderContext_cl(VisContextCamera_cl* camera, float fovX, float fovY, int32_t width,
                                         int32_t height, float nearClip, float farClip, uint32_t renderFlags)
    : m_fovX(fovX), m_fovY(fovY), m_near(nearClip), m_far(farClip), m_width(width), m_height(height),
      m_renderFlags(renderFlags)
{
    SetCamera(camera);
}

VisRenderContext_cl::~VisRenderContext_cl()
{
    if (g_currentContext == this) g_currentContext = nullptr;
    SetCamera(nullptr);
    for (int slot = 0; slot < kRenderTargetSlots; ++slot)
        SetRenderTarget(slot, nullptr);
    SetDepthStencilTarget(nullptr);
    SetVisibilityCollector(nullptr);
    SetRenderLoop(nullptr);
}

VisRenderContext_cl* VisRenderContext_cl::GetMainRenderContext()
{
    static VisRenderContext_cl* main = []
    {
        auto* context = new VisRenderContext_cl;
        context->AddRef();
        context->SetCamera(new VisContextCamera_cl);
        return context;
    }();
    return main;
}

VisRenderContext_cl* VisRenderContext_cl::GetCurrentContext()
{
    return g_currentContext ? g_currentContext : GetMainRenderContext();
}

void VisRenderContext_cl::Activate()
{
    g_currentContext = this;
}

void VisRenderContext_cl::GetViewport(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const
{
    x = 0;
    y = 0;
    width = m_width;
    height = m_height;
}

void VisRenderContext_cl::SetCamera(VisContextCamera_cl* camera)
{
    Exchange(m_camera, camera);
}

void VisRenderContext_cl::SetRenderTarget(int slot, VisRenderableTexture_cl* target)
{
    if (slot >= 0 && slot < kRenderTargetSlots) Exchange(m_targets[slot], target);
}

VisRenderableTexture_cl* VisRenderContext_cl::GetRenderTarget(int slot) const
{
    return slot >= 0 && slot < kRenderTargetSlots ? m_targets[slot] : nullptr;
}

void VisRenderContext_cl::SetDepthStencilTarget(VisRenderableTexture_cl* target)
{
    Exchange(m_depthStencil, target);
}

void VisRenderContext_cl::SetVisibilityCollector(VisionVisibilityCollector_cl* collector)
{
    Exchange(m_collector, collector);
}

void VisRenderContext_cl::SetRenderLoop(IVisRenderLoop_cl* loop)
{
    Exchange(m_renderLoop, loop);
}
