/*
 * Passes the render loop's callback on to the owning preview; without an owner nothing is drawn.
 */
#include "GameClient/UI/Widgets/MoverPreviewRenderLoop.h"

#include "GameClient/UI/Widgets/MoverPreviewComponent.h"

void MoverPreviewRenderLoop::OnDoRenderLoop(void*)
{
    if (m_owner) m_owner->RenderFrame();
}
