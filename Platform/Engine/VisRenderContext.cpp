/*
 * Holds a view's camera, targets and field of view, and converts between screen pixels and world
 * space with them. The pick direction, the frustum and the projection all take their size and half
 * extents in the same way, so they agree on what the view covers. Attached objects are swapped
 * through one reference-counting helper, which the destructor also relies on to let them go. A
 * file-wide pointer names the active context, and the lazily built main context stands in when
 * there is none.
 */
#include "Platform/Engine/VisRenderContext.h"

#include "Platform/Engine/IVisRenderLoop_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisFrustum_cl.h"
#include "Platform/Engine/VisRenderableTexture_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/Engine/VisionVisibilityCollector_cl.h"
#include "Platform/Engine/hkvMathConstants.h"

#include <cmath>

namespace
{
// Not a counted reference: the destructor clears it when the active context goes, so it never
// points at a destroyed one.
VisRenderContext_cl* g_currentContext = nullptr;

// Holds a reference to the new object and releases the old one.
template <class T> void Exchange(T*& slot, T* object)
{
    // The new reference comes first: if the slot already holds this object and has its last
    // reference, releasing first would destroy it.
    if (object) object->AddRef();
    if (slot) slot->Release();
    slot = object;
}
} // namespace

VisRenderContext_cl::VisRenderContext_cl()
{
    SetFovTangents();
}

VisRenderContext_cl::VisRenderContext_cl(VisContextCamera_cl* camera, float fovX, float fovY, int32_t width,
                                         int32_t height, float nearClip, float farClip, uint32_t renderFlags)
    : m_fovX(fovX), m_fovY(fovY), m_near(nearClip), m_far(farClip), m_width(width), m_height(height),
      m_renderFlags(renderFlags)
{
    SetFovTangents();
    SetCamera(camera);
}

void VisRenderContext_cl::SetFOV(float horizontal, float vertical)
{
    m_fovX = horizontal;
    m_fovY = vertical;
    SetFovTangents();
}

void VisRenderContext_cl::SetFovTangents()
{
    // The fields of view are full angles in degrees: 90 gives the tangent of 45, which is 1. A
    // field of 0 gives 0, which GetHalfExtents replaces.
    m_tanHalfFovX = std::tan(m_fovX * 0.5f * hkvMath::kDegreesToRadians);
    m_tanHalfFovY = std::tan(m_fovY * 0.5f * hkvMath::kDegreesToRadians);
}

// One field of view of 0 follows the other by the aspect.
void VisRenderContext_cl::GetHalfExtents(float width, float height, float& halfWidth, float& halfHeight) const
{
    halfWidth = m_tanHalfFovX;
    halfHeight = m_tanHalfFovY;
    // With a horizontal field of 90, a vertical one of 0 and a size of 1600 by 900, halfWidth is 1
    // and halfHeight becomes 0.5625.
    if (m_fovY <= 0.0f) halfHeight = halfWidth * height / width;
    if (m_fovX <= 0.0f) halfWidth = halfHeight * width / height;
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
        // This reference is not given back, so the main context stays alive whatever other holders
        // release.
        context->AddRef();
        context->SetCamera(new VisContextCamera_cl);
        context->SetRenderFlags(kFlagShowsOverlay);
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
    // Stays current until another context is activated or this one is destroyed.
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
    // A slot out of range is ignored, and the target gains no reference.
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

bool VisRenderContext_cl::GetTraceDirFromScreenPos(float x, float y, hkvVec3& direction, float length) const
{
    // A context without a size of its own covers the video.
    const float width = static_cast<float>(m_width > 0 ? m_width : Vision::Video::GetXRes());
    const float height = static_cast<float>(m_height > 0 ? m_height : Vision::Video::GetYRes());
    if (!m_camera || width <= 0.0f || height <= 0.0f) return false;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    GetHalfExtents(width, height, halfWidth, halfHeight);
    // Maps pixels to -1..1 across the view, then to its extent at distance 1: in a width of 800, x
    // = 600 gives 0.5 of halfWidth. The vertical formula is flipped because y grows downwards.
    const float sideways = (2.0f * x / width - 1.0f) * halfWidth;
    const float upwards = (1.0f - 2.0f * y / height) * halfHeight;
    const hkvMat3& axes = m_camera->GetRotationMatrix();
    // Columns 0, 1 and 2 of the rotation are the camera's right, forward and up axes.
    direction = axes.getColumn(1) + axes.getColumn(0) * sideways + axes.getColumn(2) * upwards;
    direction.normalizeIfNotZero();
    direction *= length;
    return true;
}

bool VisRenderContext_cl::GetViewFrustum(VisFrustum_cl& frustum) const
{
    const float width = static_cast<float>(m_width > 0 ? m_width : Vision::Video::GetXRes());
    const float height = static_cast<float>(m_height > 0 ? m_height : Vision::Video::GetYRes());
    if (!m_camera || width <= 0.0f || height <= 0.0f) return false;
    const hkvMat3& axes = m_camera->GetRotationMatrix();
    const hkvVec3 side = axes.getColumn(0);
    const hkvVec3 forward = axes.getColumn(1);
    const hkvVec3 up = axes.getColumn(2);
    const hkvVec3& eye = m_camera->GetPosition();
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    GetHalfExtents(width, height, halfWidth, halfHeight);
    frustum.SetPlane(0, forward * -1.0f, eye + forward * m_near);
    frustum.SetPlane(1, forward, eye + forward * m_far);
    // Each side plane holds the eye and the view's edge; its normal points away from the view.
    frustum.SetPlane(2, (side - forward * halfWidth).getNormalized(), eye);
    // Mirrors plane 2. With halfWidth 1 the normal runs along -side - forward, at right angles to
    // the left edge forward - side, since their product is 1 - 1 = 0.
    frustum.SetPlane(3, (side * -1.0f - forward * halfWidth).getNormalized(), eye);
    frustum.SetPlane(4, (up - forward * halfHeight).getNormalized(), eye);
    frustum.SetPlane(5, (up * -1.0f - forward * halfHeight).getNormalized(), eye);
    return true;
}

bool VisRenderContext_cl::Project2D(const hkvVec3& world, float& x, float& y, float& depth) const
{
    const float width = static_cast<float>(m_width > 0 ? m_width : Vision::Video::GetXRes());
    const float height = static_cast<float>(m_height > 0 ? m_height : Vision::Video::GetYRes());
    if (!m_camera || width <= 0.0f || height <= 0.0f) return false;
    const hkvMat3& axes = m_camera->GetRotationMatrix();
    const hkvVec3 offset = world - m_camera->GetPosition();
    const float forward = offset.dot(axes.getColumn(1));
    // The test against 0 is needed beside the near plane, which may be set to 0 or less, because
    // forward is a divisor below.
    if (forward <= 0.0f || forward < m_near) return false;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    GetHalfExtents(width, height, halfWidth, halfHeight);
    // Undoes the pick: 5 to the right at 10 forward with halfWidth 1 gives 0.5, so x is 600 in a
    // width of 800. A point outside the sides still succeeds, with x or y beyond the screen.
    const float sideways = offset.dot(axes.getColumn(0)) / forward / halfWidth;
    const float upwards = offset.dot(axes.getColumn(2)) / forward / halfHeight;
    x = (sideways + 1.0f) * width / 2.0f;
    y = (1.0f - upwards) * height / 2.0f;
    depth = forward;
    return true;
}
