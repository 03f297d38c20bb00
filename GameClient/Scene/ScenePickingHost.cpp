/*
 * Connects picking to whatever panel, camera and scene exist at the moment of the call. Nothing is
 * cached, so a missing one yields false, a null pick or a dropped result.
 */
#include "GameClient/Scene/ScenePickingHost.h"

#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Scene/GameCommonScene.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"

ScenePickingHost& ScenePickingHost::GetInstance()
{
    static ScenePickingHost instance;
    return instance;
}

bool ScenePickingHost::IsMouseOverInGameUI() const
{
    // The cast gives null for no panel as well as for a panel of another type, and both count as
    // not over the UI.
    auto* panel = dynamic_cast<InGamePanel_cl*>(GetCurrentPanel());
    return panel && panel->IsUIMode() && panel->IsInRect();
}

VTypedObject* ScenePickingHost::PickInteractionObject(float x, float y, float length)
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    hkvVec3 direction;
    // The camera test must come first: without a context the camera is null too, so context is
    // never dereferenced.
    if (!camera || !context->GetTraceDirFromScreenPos(x, y, direction, length)) return nullptr;
    const hkvVec3 start = camera->GetPosition();
    float distance = 0.0f;
    // The ray's end point is start plus direction, and the distance the pick reports is not passed
    // on.
    return InterActionManager::GetInstance().PickInteraction(start, start + direction, distance);
}

void ScenePickingHost::OnPickResult(VTypedObject* picked, bool pressed)
{
    if (auto* scene = dynamic_cast<GameCommonScene*>(SceneManager::GetInstance().GetCurrentScene()))
        scene->OnPickResult(picked, pressed);
}
