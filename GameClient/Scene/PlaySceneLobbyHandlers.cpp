// The play scene's way back to the lobby: the server answers the request to change server or character with
// where to connect next and which step of the login scene to arrive at; the world-bound state goes first.
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/VPanelStep.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/System/SystemMenuDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint8_t kLobbyRefused = 0;
constexpr uint8_t kBackToServerList = 0;
constexpr uint8_t kBackToCharacterList = 1;
// The world the login scene shows behind its panels.
constexpr int32_t kLoginWorldId = 1102;
constexpr float kLobbyChangeDelay = 0.7f;
constexpr const char* kLobbyHandlerName = "receive_eSUB_CMD_CHARACTER_GOBACK_LOBBY";
// The server keeps the player in the world: the system menu's timed pop-up says so.
constexpr uint16_t kLobbyRefusedPopup = 49004;

struct LobbyRoute
{
    uint8_t mode;
    int32_t purpose;
    bool flag;
    int32_t panelStep;
    int32_t loadingArgument;
};

constexpr LobbyRoute kLobbyRoutes[] = {
    {kBackToServerList, CQMSocket::kPurposeServerList, false, VPanelStep_ServerSelect, 1},
    {kBackToCharacterList, CQMSocket::kPurposeEnterServer, true, VPanelStep_CharacterSelect, 2},
};

const LobbyRoute* FindLobbyRoute(uint8_t mode)
{
    for (const LobbyRoute& route : kLobbyRoutes)
        if (route.mode == mode) return &route;
    return nullptr;
}

// The world-bound state that must not follow the player into the lobby.
void LeaveWorldForLobby(InGamePanel_cl* panel)
{
    if (MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>()) entrance->ClearDifficultyMemory();
    CQuestMgr::GetInstance().ClearQuestData();
    CLeagueManager::GetInstance().ResetLeagueInfo();
    CBoosterEffectManager::GetInstance().RemoveAllBoosters();
    if (MailMainDialog_cl* mail = FindDialog<MailMainDialog_cl>()) mail->Reset();
    if (panel) panel->CloseTradeWindows();
    CDailyMissionMgr::GetInstance().ClearMissionUI();
}

void GoBackToLobby(LoginScene& login, const LobbyRoute& route, const std::string& host, uint16_t port)
{
    if (route.mode == kBackToCharacterList) login.ClearCharacterSelect();
    CPacketParser::ClientSocket().ConnectGame(host.c_str(), port, 0, route.purpose, route.flag);
    login.SetLoginPanel(route.panelStep, false);
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    world.m_targetWorldIndex = kLoginWorldId;
    world.m_targetWorldKind = 0;
    world.SetVisibleLayers(0, 0);
    if (const SystemMenuDialog_cl* menu = FindDialog<SystemMenuDialog_cl>()) menu->CloseMenusForLobby();
    SceneManager::GetInstance().ChangeSceneEx("LoadingScene", route.loadingArgument, kLobbyChangeDelay);
}
} // namespace

void PlayScene::receive_eSUB_CMD_CHARACTER_GOBACK_LOBBY(XPacket& packet)
{
    if (!IsActive()) return;
    STGoBackLobbyInfo lobby;
    const bool read = ReadRecord(packet, lobby);
    const uint8_t result = lobby.value5;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_GOBACK_LOBBY : Result(%d)", result);
    if (!read || !IsActive()) return;
    if (result == kLobbyRefused)
    {
        if (SystemMenuDialog_cl* menu = FindDialog<SystemMenuDialog_cl>())
            menu->OpenTimerPopup(kLobbyRefusedPopup, [](int32_t) { return true; });
        return;
    }
    auto* login = dynamic_cast<LoginScene*>(SceneManager::GetInstance().GetScene("LoginScene"));
    if (!login) return;
    const LobbyRoute* route = FindLobbyRoute(lobby.value4);
    const auto port = static_cast<uint16_t>(lobby.value3);
    // The address comes from the server: a peer outside the configured servers is never connected to, and the
    // client then stays in the world as it was.
    if (route && !ServerPeerCheck::GetInstance().Accepts(lobby.text, port, kLobbyHandlerName)) return;
    // The objects the scene owns go first: this character's maze clear records are not the next one's.
    ClearMazeClearInfos();
    LeaveWorldForLobby(m_inGamePanel);
    if (route) GoBackToLobby(*login, *route, lobby.text, port);
    login->SetBackFromGame(true);
}
