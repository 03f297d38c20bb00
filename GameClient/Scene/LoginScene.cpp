#include "GameClient/Scene/LoginScene.h"

#include "GameClient/Scene/GamePlugInListenerHost.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/IRemoteSnapshot.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/DeveloperHotkeyHandler.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/Quitting.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/ServerUIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "GameClient/UI/OutGame/OutGameEnvironment.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
// The version line: from the left edge and above the bottom of the screen, in pixels.
constexpr int kVersionLeft = 10;
constexpr int kVersionAboveBottom = 15;
constexpr uint32_t kSkipKey = 154;
constexpr uint32_t kSkipKeyAlternative = 222;

// The in-game panel's movie loads once per process while the out-game screens show, kept hidden and deaf to
// input, so that entering the world does not wait for it; the first activation that finds the play scene does it.
void PreloadInGamePanelOnce()
{
    static bool preloaded = false;
    if (preloaded) return;
    auto* play = dynamic_cast<PlayScene*>(SceneManager::GetInstance().GetScene("PlayScene"));
    if (!play) return;
    preloaded = true;
    play->PreloadInGamePanel();
}

// The renderer's entity order in the lobby and outside it.
constexpr int32_t kLobbyEntitySorting = 2;
constexpr int32_t kWorldEntitySorting = 1;

// The lobby is seen from a fixed camera at the settings' position, looking at their target, at a field of view of
// its own; this platform's renderer draws through the main context, which stands for the renderer node's. The
// play scene gives the view the worlds' field of view back.
void ResetLobbyCamera()
{
    constexpr float kLobbyFieldOfView = 60.0f;
    if (CLogicCamera_cl* camera = CLogicCamera_cl::FindOrCreate())
    {
        float position[3] = {};
        float target[3] = {};
        CGeneral::GetInstance()->GetLobbyCamera(position, target);
        camera->SetStaticCamera(hkvVec3(position[0], position[1], position[2]),
                                hkvVec3(target[0], target[1], target[2]));
    }
    VisRenderContext_cl::GetMainRenderContext()->SetFOV(kLobbyFieldOfView, 0.0f);
    Vision::Contexts.SetEntitySortingCriterion(kLobbyEntitySorting);
}
} // namespace

const LoginScene::HandlerRow LoginScene::kHandlers[] = {
    {1, 17, &LoginScene::IgnoreSystemTexts},
    {2, 2, &LoginScene::receive_eSUB_CMD_LOGIN_RESULT},
    {2, 4, &LoginScene::receive_eSUB_CMD_SERVER_LIST},
    {2, 17, &LoginScene::receive_eSUB_CMD_ENTER_SERVER},
    {2, 20, &LoginScene::receive_eSUB_CMD_ENTER_SERVER_RES},
    {2, 49, &LoginScene::receive_eSUB_CMD_OPTION_LOAD},
    {2, 51, &LoginScene::receive_eSUB_CMD_MOBILE_AUTH},
    {2, 52, &LoginScene::receive_eSUB_CMD_ENTER_WAIT_CHECK},
    {3, 3, &LoginScene::receive_eSUB_CMD_DELETE_CHARACTER_RES},
    {3, 4, &LoginScene::receive_eSUB_CMD_CHARACTER_KICK_OUT},
    {3, 18, &LoginScene::receive_eSUB_CMD_CHARACTER_LIST_RES},
    {3, 20, &LoginScene::receive_eSUB_CMD_SELECT_CHARACTER_RES},
    {3, 21, &LoginScene::receive_eSUB_CMD_CHARACTER_ENTER_PROLOGUE},
    {3, 22, &LoginScene::receive_eSUB_CMD_CHARACTER_ENTER_BATTLE_ZONE},
    {3, 23, &LoginScene::receive_eSUB_CMD_SECOND_PASSWORD},
    {3, 24, &LoginScene::receive_eSUB_CMD_TRADE_PASSWORD},
    {3, 34, &LoginScene::receive_eSUB_CMD_ENTER_GAMESERVER_RES},
    {3, 48, &LoginScene::receive_eSUB_CMD_CHARACTER_DB_LOAD_SYNC},
    {3, 50, &LoginScene::receive_eSUB_CMD_CHARACTER_INFO_RES},
    {3, 84, &LoginScene::ReceiveBenefitFlag},
    {3, 87, &LoginScene::receive_eSUB_CMD_CHARACTER_CHECK_NAME},
    {3, 96, &LoginScene::ReceiveChangeServerReply},
    {3, 97, &LoginScene::receive_eSUB_CMD_CHARACTER_LOAD_DISTRICT_STATE},
    {3, 98, &LoginScene::receive_eSUB_CMD_CHARACTER_LOAD_MAZE_STATE},
    {4, 3, &LoginScene::receive_eSUB_CMD_WORLD_CUR_DATE},
    {4, 67, &LoginScene::receive_eSUB_CMD_ENTER_MAZE_LIMIT_COUNT_LOAD},
};

LoginScene::LoginScene() : AbstractScene(kName, 0)
{
    m_gamePlugInListener.SetHost(&GamePlugInListenerHost::GetInstance());
}

LoginScene::~LoginScene() = default;

int32_t LoginScene::ActivateScene()
{
    CDebugLog::GetInstance()->ShowLog(0, "ActivateScene(LoginScene) Start...");
    AbstractScene::ActivateScene();
    PreloadInGamePanelOnce();
    CGeneral::GetInstance()->m_byClientReady = 0; // back out of the world: nothing to leave
    ClearSceneFlag(kFlagLobbyLoaded | kFlagTestCharacterLoaded | kFlagPanelShifted | kFlagStepRequested |
                   kFlagEndEffect | kFlagShiftPending);
    CreateInputMap();
    if (CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kGamePadFeatureSwitch)) InitGamePad();
    ResetLobbyCamera();
    m_hotkeyHandler = std::make_unique<DeveloperHotkeyHandler>(GetInputMap());
    LoadLobbyWorld();
    GetOutGameEnvironment().appEngineFlag = true;

    if (m_requestedStep != VPanelStep_None)
        SetLoginPanel(m_requestedStep, m_requestedStep != VPanelStep_ServerSelect);
    else
    {
        OnTransitionPanelStep(VPanelStep_None);
        m_requestedStep = VPanelStep_None;
    }
    // The force of an earlier stay in the game is left behind with it.
    CForceMgr::GetInstance().Clear();
    // The daily missions of the world the player left go with it.
    CDailyMissionMgr::GetInstance().ClearMissionUI();
    // The cash shop forgets the last character's cart, sets, fitting models and class choice.
    if (CashShopUI_cl* cashShop = FindDialog<CashShopUI_cl>()) cashShop->ResetForLogin();
    // The mail box asks for the next character's lists afresh.
    if (MailMainDialog_cl* mail = FindDialog<MailMainDialog_cl>()) mail->Reset();
    // The lobby shows the player's own graphic options, without the high look a world may have forced.
    COptionManager& options = COptionManager::GetInstance();
    options.ApplyAllGraphicSettings(false, false);
    options.ApplyAntiAliasing();
    UIManager::GetInstance().OnResolutionChanged(kName);
    // The next character's district states and maze entries come with its login.
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    sharePoints.SetDistrictStatesLoaded(false);
    sharePoints.ClearEnterMazeCounts();
    // The rankings start again from the tables, empty until the server sends them.
    CRankingManager::GetInstance().Clear();
    CRankingManager::GetInstance().Init();

    m_gamePlugInListener.RegisterCallbacks();
    VGamePlugInSceneManager::GetInstance().SetRenderLoopLock(false);
    UIManager::GetInstance().SetRenderLoopLock(0);
    CDebugLog::GetInstance()->ShowLog(0, "ActivateScene(LoginScene) End...");
    return 0;
}

void LoginScene::CreateInputMap()
{
    auto map = std::make_unique<VInputMap>(kInputTriggerCount, kInputAlternativeCount);
    VKeyboardPC& keyboard = VInputManagerPC::GetKeyboard();
    VMousePC& mouse = VInputManagerPC::GetMouse();
    map->MapInputDeviceControlValue(kTriggerSkip, -1, keyboard, kSkipKey, 0.0f);
    map->MapInputDeviceControlValue(kTriggerSkip, -1, keyboard, kSkipKeyAlternative, 0.0f);
    map->MapInputDeviceControlValue(kTriggerSkip, -1, mouse, VMouseControl::kRightButton, 0.0f);
    map->MapInputDeviceControlValue(kTriggerClick, -1, mouse, VMouseControl::kLeftButton, 0.0f);
    SetInputMap(std::move(map));
}

void LoginScene::LoadLobbyWorld()
{
    CGeneral* general = CGeneral::GetInstance();
    general->m_iWorldReady = 0;
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DeleteAllObjects();
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->ClearMonsterTargets(false);
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const std::string sceneFile = world.GetSceneFileName(0, kLobbyDistrict);
    if (sceneFile.empty())
    {
        CDebugLog::GetInstance()->ShowLog(0, "LoadLobbyWorld>> Wrong district ID(%d)", kLobbyDistrict);
        return;
    }
    if (!world.LoadScene(sceneFile, false)) return;
    SetSceneFlag(kFlagLobbyLoaded);
    world.m_zoneKind = 2;
    world.m_currentWorldId = 0;
    general->m_iWorldReady = 1;
}

int32_t LoginScene::DeactivateScene()
{
    // The base deactivation deletes the input map the hot keys read.
    if (m_hotkeyHandler) m_hotkeyHandler->ForgetInputMap();
    m_hotkeyHandler.reset();
    m_gamePlugInListener.UnregisterCallbacks();
    AbstractScene::DeactivateScene();
    _SetCurrentPanelStep(VPanelStep_None);
    GetOutGameEnvironment().appEngineFlag = false;
    Vision::Contexts.SetEntitySortingCriterion(kWorldEntitySorting);
    m_lastWheelTime = 0.0f;
    UIManager& ui = UIManager::GetInstance();
    ui.CloseOutGameOverlayPanels();
    ui.CloseOutGameOptionPanel();
    return 0;
}

void LoginScene::DoUpdateScene(float dt)
{
    AbstractScene::DoUpdateScene(dt);
    VisionApp_cl* application = Vision::GetApplication();
    if (application && application->WantsToQuit()) PrepareQuit(*CGeneral::GetInstance());
    if (ShowShutDownNotice()) return;
    UIManager& ui = UIManager::GetInstance();
    if (!ui.IsCursorVisible()) ui.ShowMouseCursor(true);
    if (ProcessPanelStep()) return;
    if (CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kGamePadFeatureSwitch)) UpdateGamePad();
    UpdateIntro(dt);
    CheckCharacterLoadDeadline();
    PrintVersion();
    GameSoundSystem::GetInstance().Update(dt);
    if (m_hotkeyHandler) m_hotkeyHandler->Update(dt);
}

// The client's version, in white at the screen's lower left.
void LoginScene::PrintVersion() const
{
    Vision::Message.SetTextColor(V_RGBA_WHITE);
    Vision::Message.Print(kVersionLeft, Vision::Video::GetYRes() - kVersionAboveBottom, "%s",
                          CGeneral::GetInstance()->m_szVersion);
}

bool LoginScene::ShowShutDownNotice()
{
    CGeneral* general = CGeneral::GetInstance();
    if (!general->HasShutDownMessage()) return false;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box)
    {
        QuitOutGame("LoginScene::DoUpdateScene() - GetRecvShutDownMessage(MessageBoxDialog_cl==NULL) -> "
                    "g_spApp->Quit()");
        general->ClearShutDownMessage();
        return true;
    }
    int32_t code = 0;
    std::u16string text;
    general->GetShutDownMessage(code, text);
    if (code > 0)
    {
        text = GetUIStringOfValue(code);
        if (text.empty()) text = GetUIString(kUnknownReasonText);
    }
    MessageBoxRequest request;
    request.title = u"Error";
    request.text = text;
    request.boxId = 1;
    request.button1 = OkCaption();
    request.lock = 1;
    request.callback = [](int32_t button)
    {
        if (button == 0) QuitOutGame("LoginScene::DoUpdateScene() - GetRecvShutDownMessage() -> g_spApp->Quit()");
        return true;
    };
    box->OpenMessageBox(std::move(request));
    general->ClearShutDownMessage();
    return true;
}

void LoginScene::CheckCharacterLoadDeadline()
{
    if (m_characterLoadDeadline <= 0.0f || FrameClock::GameTime() <= m_characterLoadDeadline) return;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_CHARACTER_INFO_REQ();
    m_characterLoadDeadline = 0.0f;
    CDebugLog::GetInstance()->ShowLog(0, "Not packet recieve!!! (eSUB_CMD_CHARACTER_DB_LOAD_SYNC)");
}

bool LoginScene::OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command)
{
    if (!AbstractScene::OnPacket(snapshot, main, command)) return false;
    XPacket* packet = snapshot.GetPacket();
    if (!packet) return false;
    for (const HandlerRow& row : kHandlers)
    {
        if (row.main == main && row.sub == command.sub)
        {
            (this->*row.handler)(*packet);
            break;
        }
    }
    return true;
}
