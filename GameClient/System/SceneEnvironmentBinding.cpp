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
// The stand-alone local player of the test scene, which no server announces.
constexpr int32_t kStandAlonePlayerId = 0;

template <class Action> void WithLocalPlayer(Action action)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) action(*player);
}

bool CreateStandAlonePlayer(const hkvVec3& position, const char* name)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return false;
    auto player = std::make_unique<CMyPlayer>(kStandAlonePlayerId, name ? name : "");
    player->m_name = OS::Utf8ToUtf16(name ? name : "");
    player->SetPosition(position);
    objects->SetMyPlayer(std::move(player));
    return true;
}

void BindLocalPlayer(SceneEnvironment& environment)
{
    environment.hasLocalPlayer = [] { return CObjectMng::FindMyPlayer() != nullptr; };
    environment.localPlayerId = []
    {
        const CObjectMng* objects = CObjectMng::GetInstance();
        return objects ? objects->GetMyPlayerID() : -1;
    };
    environment.createLocalPlayer = CreateStandAlonePlayer;
    environment.localPlayerPosition = []
    {
        const CMyPlayer* player = CObjectMng::FindMyPlayer();
        return player ? player->GetPosition() : hkvVec3();
    };
    environment.placeLocalPlayer = [](const hkvVec3& at) { WithLocalPlayer([&](CMyPlayer& p) { p.SetPosition(at); }); };
    environment.setLocalPlayerInputEnabled = [](bool enable)
    { WithLocalPlayer([&](CMyPlayer& p) { p.SetEnableInputProcess(enable); }); };
    environment.setLocalPlayerPositionSync = [](bool on)
    { WithLocalPlayer([&](CMyPlayer& p) { p.m_positionSync = on ? 1 : 0; }); };
    environment.setSocialItemReady = [] { WithLocalPlayer([](CMyPlayer& p) { p.m_socialItemReady = 1; }); };
    environment.resetLastWorldRequestTime = [] { WithLocalPlayer([](CMyPlayer& p) { p.m_lastWorldRequestTime = 0.0f; }); };
}

void BindInGamePanel(SceneEnvironment& environment)
{
    environment.hasInGamePanel = [] { return GetInGamePanel() != nullptr; };
    environment.isInGameUIMode = []
    {
        const InGamePanel_cl* panel = GetInGamePanel();
        return panel && panel->IsUIMode();
    };
    environment.toggleInGameUIMode = [](bool on)
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->ToggleUIMode(on);
    };
    environment.showNotice = [](const std::u16string& text)
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetNotics(text);
    };
}

void BindScripts(SceneEnvironment& environment)
{
    environment.runMainScript = [] { GameScriptManager::GetInstance().RunMainScript(); };
    environment.runSceneScript = [](const char* path) { GameScriptManager::GetInstance().RunSceneScript(path); };
}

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

int32_t UseGamePadOption()
{
    return COptionManager::GetInstance().GetUseGamePad();
}
} // namespace

void BindSceneEnvironment()
{
    SceneEnvironment& environment = GetSceneEnvironment();
    BindLocalPlayer(environment);
    BindInGamePanel(environment);
    BindScripts(environment);
    BindCamera(environment);
    environment.allowMyRoomEnterSoon = [] { CMyRoomMgr::GetInstance().SetEnterRequestDelay(false); };
    environment.useGamePadOption = UseGamePadOption;
    environment.isScreenFadeRunning = []
    {
        const auto* scene = dynamic_cast<const GameCommonScene*>(SceneManager::GetInstance().GetCurrentScene());
        return scene && scene->GetFadeTimer().IsEnabled();
    };
    GetUIEnvironment().useGamePadOption = UseGamePadOption;
}

void UnbindSceneEnvironment()
{
    GetSceneEnvironment() = SceneEnvironment{};
    GetUIEnvironment().useGamePadOption = nullptr;
}
