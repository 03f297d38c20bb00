#pragma once
// The render loop of a mover preview's render context: draws the preview's frame.
#include "Platform/Engine/IVisRenderLoop_cl.h"

class MoverPreviewComponent;

class MoverPreviewRenderLoop : public VisionRenderLoop_cl
{
public:
    explicit MoverPreviewRenderLoop(MoverPreviewComponent* owner) : m_owner(owner) {}

    void OnDoRenderLoop(void* userData) override;

private:
    MoverPreviewComponent* m_owner;
};
