#include "GameClient/System/SceneEnvironmentBinding.h"

#include <memory>

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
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

CMyPlayer* LocalPlayer()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayer() : nullptr;
}

template <class Action> void WithLocalPlayer(Action action)
{
    if (CMyPlayer* player = LocalPlayer()) action(*player);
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
    environment.hasLocalPlayer = [] { return LocalPlayer() != nullptr; };
    environment.localPlayerId = []
    {
        const CObjectMng* objects = CObjectMng::GetInstance();
        return objects ? objects->GetMyPlayerID() : -1;
    };
    environment.createLocalPlayer = CreateStandAlonePlayer;
    environment.localPlayerPosition = []
    {
        const CMyPlayer* player = LocalPlayer();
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
    environment.runSceneScript = [](const char* path) { GameScriptManager::GetInstance().RunSceneScript(path); };
    environment.callSceneFunction = [](const char* function, int32_t a, int32_t b) -> std::optional<bool>
    {
        GameScriptManager& scripts = GameScriptManager::GetInstance();
        if (!scripts.HasSceneScript()) return std::nullopt;
        return scripts.HasSceneFunction(function) && scripts.ExecuteSceneFunction(function, {a, b});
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
