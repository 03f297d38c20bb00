#include "Platform/Engine/VisRenderContext.h"

#include "Platform/Engine/VisContextCamera.h"

VisRenderContext_cl::VisRenderContext_cl() = default;

VisRenderContext_cl::~VisRenderContext_cl()
{
    SetCamera(nullptr);
}

VisRenderContext_cl* VisRenderContext_cl::GetMainRenderContext()
{
    static VisRenderContext_cl* main = [] {
        auto* context = new VisRenderContext_cl;
        context->AddRef();
        context->SetCamera(new VisContextCamera_cl);
        return context;
    }();
    return main;
}

void VisRenderContext_cl::SetCamera(VisContextCamera_cl* camera)
{
    if (camera)
        camera->AddRef();
    if (m_camera)
        m_camera->Release();
    m_camera = camera;
}
