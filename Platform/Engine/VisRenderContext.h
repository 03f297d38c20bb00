#pragma once
// A render context: a camera, the targets it renders into, its view (field of view, size, clip planes), its
// render loop and its priority among the engine's contexts (Vision::Contexts). Rendering itself is an
// effect; the stand-in keeps what callers set and runs the render loops in priority order.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class IVisRenderLoop_cl;
class VisFrustum_cl;
class VisContextCamera_cl;
class VisRenderableTexture_cl;
class VisionVisibilityCollector_cl;

class VisRenderContext_cl : public VRefCounter
{
public:
    static constexpr int kRenderTargetSlots = 4;
    // The render flag of a context that shows the GUI overlay; the main context has it.
    static constexpr uint32_t kFlagShowsOverlay = 0x80000;

    VisRenderContext_cl();
    VisRenderContext_cl(VisContextCamera_cl* camera, float fovX, float fovY, int32_t width, int32_t height,
                        float nearClip, float farClip, uint32_t renderFlags);
    ~VisRenderContext_cl() override;

    // The context the main view renders with; it always has a camera.
    static VisRenderContext_cl* GetMainRenderContext();
    // The context whose render loop runs now (the main context outside rendering).
    static VisRenderContext_cl* GetCurrentContext();
    void Activate();

    VisContextCamera_cl* GetCamera() const { return m_camera; }
    void SetCamera(VisContextCamera_cl* camera);
    void SetFOV(float horizontal, float vertical);
    float GetFOVX() const { return m_fovX; }
    float GetFOVY() const { return m_fovY; }
    void SetClipPlanes(float nearClip, float farClip) { m_near = nearClip, m_far = farClip; }
    float GetNearClip() const { return m_near; }
    float GetFarClip() const { return m_far; }
    void SetSize(int32_t width, int32_t height) { m_width = width, m_height = height; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    // The direction, `length` long, from the camera through the screen point (x, y) of this context (pixels,
    // origin top left), by the camera's axes and the field of view (one of 0 follows the other by the aspect;
    // a context of no size covers the video); false without a camera or a size.
    bool GetTraceDirFromScreenPos(float x, float y, hkvVec3& direction, float length) const;
    // The viewport covers the whole context.
    void GetViewport(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const;
    // The screen pixel of a world point and its distance along the viewing axis; false for a point behind the
    // near plane, without a camera or a size. The inverse of GetTraceDirFromScreenPos.
    bool Project2D(const hkvVec3& world, float& x, float& y, float& depth) const;
    // The six planes of what the camera sees (near, far, the four sides by the field of view, one of 0
    // following the other by the aspect); false without a camera or a size.
    bool GetViewFrustum(VisFrustum_cl& frustum) const;

    void SetName(const char* name) { m_name = name; }
    const char* GetName() const { return m_name.AsChar(); }
    void SetRenderFlags(uint32_t flags) { m_renderFlags = flags; }
    uint32_t GetRenderFlags() const { return m_renderFlags; }
    void SetPriority(float priority) { m_priority = priority; }
    float GetPriority() const { return m_priority; }
    // The engine's per-context switch: a switched-off context is not rendered.
    void SetRenderingEnabled(bool enabled) { m_renderingEnabled = enabled; }
    bool IsRenderingEnabled() const { return m_renderingEnabled; }
    // What the context hands its render loop when it is rendered; not owned.
    void SetUserData(void* data) { m_userData = data; }
    void* GetUserData() const { return m_userData; }

    // Each setter holds a reference to the new object and releases the old one; null detaches.
    void SetRenderTarget(int slot, VisRenderableTexture_cl* target);
    VisRenderableTexture_cl* GetRenderTarget(int slot) const;
    void SetDepthStencilTarget(VisRenderableTexture_cl* target);
    VisRenderableTexture_cl* GetDepthStencilTarget() const { return m_depthStencil; }
    void SetVisibilityCollector(VisionVisibilityCollector_cl* collector);
    VisionVisibilityCollector_cl* GetVisibilityCollector() const { return m_collector; }
    void SetRenderLoop(IVisRenderLoop_cl* loop);
    IVisRenderLoop_cl* GetRenderLoop() const { return m_renderLoop; }

private:
    // The tangents of the half fields of view, worked out where the field is set: the pick and the plates ask for
    // them every frame.
    void SetFovTangents();
    // Half the view's extent at a distance of 1 across and up, for a view of this size.
    void GetHalfExtents(float width, float height, float& halfWidth, float& halfHeight) const;

    VisContextCamera_cl* m_camera = nullptr;
    float m_fovX = 90.0f;
    float m_fovY = 0.0f;
    // Set from the fields of view by every constructor.
    float m_tanHalfFovX{};
    float m_tanHalfFovY{};
    float m_near = 5.0f;
    float m_far = 30000.0f;
    int32_t m_width = 0;
    int32_t m_height = 0;
    VString m_name;
    uint32_t m_renderFlags = 0;
    float m_priority = 0.0f;
    bool m_renderingEnabled = true;
    void* m_userData = nullptr;
    VisRenderableTexture_cl* m_targets[kRenderTargetSlots] = {};
    VisRenderableTexture_cl* m_depthStencil = nullptr;
    VisionVisibilityCollector_cl* m_collector = nullptr;
    IVisRenderLoop_cl* m_renderLoop = nullptr;
};
