#pragma once
// A render context: a camera and the targets it renders into. Rendering itself is an effect; the stand-in
// keeps the camera and the field of view that callers set and read.
#include "Platform/Engine/VRefCounter.h"

class VisContextCamera_cl;

class VisRenderContext_cl : public VRefCounter
{
public:
    VisRenderContext_cl();
    ~VisRenderContext_cl() override;

    // The context the main view renders with; it always has a camera.
    static VisRenderContext_cl* GetMainRenderContext();

    VisContextCamera_cl* GetCamera() const { return m_camera; }
    void SetCamera(VisContextCamera_cl* camera);
    void SetFOV(float horizontal, float vertical)
    {
        m_fovX = horizontal;
        m_fovY = vertical;
    }
    float GetFOVX() const { return m_fovX; }
    float GetFOVY() const { return m_fovY; }

private:
    VisContextCamera_cl* m_camera = nullptr;
    float m_fovX = 90.0f;
    float m_fovY = 0.0f;
};
