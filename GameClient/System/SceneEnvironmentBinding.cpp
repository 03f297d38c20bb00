/*
 * Fills the shared hook tables with small functions that reach the script manager, the camera, the
 * options and the current scene. Each function fetches its object when it is called, not when it
 * is bound, so binding may come before a camera or scene exists and no stale pointer is held.
 * Unbinding puts the hooks back to their unset state.
 */
#include "GameClient/System/SceneEnvironmentBinding.h"

#include <memory>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Scene/GameCommonScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/OS/TextConvert.h"

namespace
{
void BindScripts(SceneEnvironment& environment)
{
    environment.runMainScript = [] { GameScriptManager::GetInstance().RunMainScript(); };
    environment.runSceneScript = [](const char* path) { GameScriptManager::GetInstance().RunSceneScript(path); };
}

// Null when there is no main camera or when it yields no animation modifier; callers must test the
// result.
MaxCameraAnimationModifier* CameraAnimation()
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    return camera ? camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION) : nullptr;
}

void BindCamera(SceneEnvironment& environment)
{
    // The intro camera: the camera turns behind the player, then plays the file from the world origin.
    environment.playCameraAnimation = [](const std::string& file)
    {
        CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
        if (!camera) return;
        camera->ResetModifiers(true);
        camera->PlayCameraAnimation(file.c_str(), hkvVec3(), 0.0f, 1.0f, 0.0f, nullptr, 1);
    };
    // Three answers are possible: playing, not playing, and no value when there is no animation
    // modifier to ask. A caller that treats no value as false loses the difference between a
    // finished animation and a missing camera.
    environment.cameraAnimationPlaying = []() -> std::optional<bool>
    {
        const MaxCameraAnimationModifier* animation = CameraAnimation();
        if (!animation) return std::nullopt;
        return animation->IsPlaying();
    };
    environment.followLocalPlayerWithCamera = []
    {
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ResetModifiers(false);
    };
    environment.resetCameraInputMaps = []
    {
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ResetInputMaps();
    };
    environment.returnCameraBehind = []
    {
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ReturnCameraBehind();
    };
}

// A named function rather than a lambda, because the scene hooks and the UI hooks both point to
// it.
int32_t UseGamePadOption()
{
    return COptionManager::GetInstance().GetUseGamePad();
}
} // namespace

void BindSceneEnvironment()
{
    SceneEnvironment& environment = GetSceneEnvironment();
    BindScripts(environment);
    BindCamera(environment);
    environment.allowMyRoomEnterSoon = [] { CMyRoomMgr::GetInstance().SetEnterRequestDelay(false); };
    environment.useGamePadOption = UseGamePadOption;
    environment.isScreenFadeRunning = []
    {
        // The cast gives null both for no current scene and for a scene of another class, such as
        // the null scene, and either case answers that no fade is running.
        const auto* scene = dynamic_cast<const GameCommonScene*>(SceneManager::GetInstance().GetCurrentScene());
        return scene && scene->GetFadeTimer().IsEnabled();
    };
    GetUIEnvironment().useGamePadOption = UseGamePadOption;
}

void UnbindSceneEnvironment()
{
    // Assigning a fresh table clears every scene hook at once, including any that were set outside
    // this binding. The UI table loses just the one hook that was set above.
    GetSceneEnvironment() = SceneEnvironment{};
    GetUIEnvironment().useGamePadOption = nullptr;
}
