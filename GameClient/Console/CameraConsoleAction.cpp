/*
 * Looks up the typed word in a small table and runs the matching function on the main camera.
 * Three rows log state (the camera itself, the view, the cut-scene surroundings) and three call a
 * single camera method. Do finds the camera first and passes it by reference, so the row functions
 * need no null check for it, though they do check the other objects they reach.
 */
#include "GameClient/Console/CameraConsoleAction.h"

#include <string>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/ActionFreeze.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/ProcessObjects.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Sound/VFmodManager.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/PathResolve.h"

namespace
{
// Logs the camera's own values together with those of its look-at modifier and the followed
// character. Either of the last two may be absent; the line is still written, with fallback
// values.
void LogState(CLogicCamera_cl& camera)
{
    // Null when the lookup yields no look-at modifier of this type; the line then shows distance
    // 0.00 and follow -1.
    const auto* lookAt = camera.GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    const hkvVec3& eye = camera.m_vEyePos;
    const hkvVec3& target = camera.m_vTargetPos;
    // The x component is logged as yaw and z as pitch; y is left out of the line.
    const hkvVec3& orientation = camera.GetOrientation();
    const float distance = lookAt ? lookAt->m_fDistance : 0.0f;
    // The cast gives null both for no target and for a target that isn't a CMoverEx. Both yaws
    // then read 0.00, while follow still shows the modifier's target id, which tells the two cases
    // apart from a missing modifier.
    const auto* followed = lookAt ? dynamic_cast<const CMoverEx*>(lookAt->GetFollowTarget()) : nullptr;
    const hkvVec3 position = followed ? followed->GetPosition() : hkvVec3();
    CDebugLog::GetInstance()->ShowLog(
        0,
        "CameraState>> mode(%d) eye(%.2f, %.2f, %.2f) target(%.2f, %.2f, %.2f) yaw(%.2f) pitch(%.2f) "
        "distance(%.2f) follow(%d) at(%.2f, %.2f, %.2f) turning to(%.2f) facing(%.2f)",
        camera.m_iCameraMode, eye.x, eye.y, eye.z, target.x, target.y, target.z, orientation.x, orientation.z, distance,
        lookAt ? lookAt->GetFollowTargetId() : -1, position.x, position.y, position.z,
        followed ? followed->GetDestYaw() : 0.0f, followed ? followed->GetYaw() : 0.0f);
}

// What the view is drawn with: the main context's field of view and the renderer's entity order.
void LogView(CLogicCamera_cl&)
{
    const VisRenderContext_cl* view = VisRenderContext_cl::GetMainRenderContext();
    CDebugLog::GetInstance()->ShowLog(0, "CameraView>> fov(%.2f, %.2f) sorting(%d)", view->GetFOVX(), view->GetFOVY(),
                                      Vision::Contexts.GetEntitySortingCriterion());
}

// What a cut-scene does to the world around it: whether one plays, the scene's cinematic notice, where sound
// is heard from, the music's mute, the local player's cut-scene double, the action freeze and whether the
// player's particles show.
void LogCinema(CLogicCamera_cl&)
{
    // The manager may be null, which is logged as playing(0).
    const CutSceneManager_cl* cuts = g_Process.cutSceneManager.get();
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The order of the tests matters: the object id is asked for only after the player is known to
    // exist and the object manager is there. The result can still be null, so the uses below test
    // it again.
    const CPlayer* character =
        LocalPlayerView::Exists() && objects ? objects->GetPlayer(LocalPlayerView::ObjectId()) : nullptr;
    // Null without a character or without a double, logged as double(none). An existing double
    // counts as "shown" when its visible bitmask has at least one bit set and as "hidden" when it
    // is 0; its model name is empty while it has no mesh.
    const VisBaseEntity_cl* stand = character ? character->CutsceneDouble().GetCutsceneDouble() : nullptr;
    CDebugLog::GetInstance()->ShowLog(
        0,
        "CinemaState>> playing(%d) cinematic(%d) listener(%s) music muted(%d) double(%s) model(%s) freeze(%d) "
        "particles(%d) action mode(%d)",
        cuts && cuts->IsPlay() ? 1 : 0, VGamePlugInSceneManager::GetInstance().IsCinematic() ? 1 : 0,
        VFmodManager::GlobalManager().GetListenerObject() ? "object" : "camera",
        GameSoundSystem::GetInstance().IsBGMMuted() ? 1 : 0,
        !stand ? "none" : (stand->GetVisibleBitmask() != 0 ? "shown" : "hidden"),
        stand && stand->GetMesh() ? stand->GetMesh()->GetFilename() : "", g_bActionFreeze ? 1 : 0,
        character && character->IsComponentParticleForcedVisible() ? 1 : 0, g_nActionDataSet);
}

// Ties a typed word to a plain function pointer. The lambdas in the table fit it because they
// capture nothing; one with a capture would not convert.
struct CommandRow
{
    const char* word;
    void (*run)(CLogicCamera_cl& camera);
};
// A new row is enough to make a word work, but kHelp lists the words by hand and has to be
// extended with it.
constexpr CommandRow kCameraCommands[] = {
    {"state", &LogState},
    {"behind", [](CLogicCamera_cl& camera) { camera.ReturnCameraBehind(); }},
    {"film", [](CLogicCamera_cl& camera) { camera.StartFilmingCamera(); }},
    {"follow", [](CLogicCamera_cl& camera) { camera.ResetModifiers(true); }},
    {"cinema", &LogCinema},
    {"view", &LogView},
};
} // namespace


std::unique_ptr<VAction> CameraConsoleAction::Create()
{
    return std::make_unique<CameraConsoleAction>();
}

bool CameraConsoleAction::Do(const VArgList& arguments)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera)
    {
        Warning("Camera: there is no main camera.");
        return false;
    }
    // With no argument the word becomes "state", so the bare command takes the same path through
    // the table as "Camera state".
    const std::string word = arguments.GetCount() > 0 ? arguments.GetText(0) : "state";
    for (const CommandRow& row : kCameraCommands)
    {
        // Case is ignored, so "Camera BEHIND" finds the "behind" row.
        if (!OS::EqualsIgnoreCase(word, row.word)) continue;
        row.run(*camera);
        return true;
    }
    Warning("Camera: unknown command %s (%s)", word.c_str(), kHelp);
    return false;
}
