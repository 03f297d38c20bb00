// The play scene's world entry messages: the reply to a world entry (a district or a maze, possibly on another
// game server), the maze portals that open and close, the countdown before a maze warp, and the short re-entry
// handshake with the game server after a channel or server switch.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CGameNavigatorManager.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SectorHandler.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
// The world lies on another game server: the client connects there instead of changing the world itself.
constexpr uint8_t kReconnectToOtherServer = 1;
constexpr int32_t kWorldEntryReconnectPurpose = 4;
// The party leader's box that waits for the members to follow into a maze.
constexpr int32_t kPartyMazeEntryBox = 651;
constexpr uint16_t kCompanionsDismissedText = 21534;
constexpr uint16_t kMazeWarpCountdownText = 661;
// The local player counts as standing in a portal when its position raised by this much lies in the box.
constexpr float kPortalProbeHeight = 10.0f;
// The state bit of a portal box that has already taken the player in while it was open.
constexpr uint32_t kPortalEntered = 0x1;

void RemovePartyMazeEntryBox()
{
    if (CParty::GetInstance().IsPartyLeader() != 1) return;
    if (MessageBoxDialog_cl* box = UIManager::GetInstance().GetMessageBox()) box->RemoveMessageBox(kPartyMazeEntryBox);
}

// The supporters summoned into the world do not follow into a maze.
void DismissSummonedCompanions()
{
    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    const bool hadCompanions = !helpers.GetFriendHelpers().empty();
    helpers.ResetSummons();
    if (!hadCompanions) return;
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddSystemMessageArgs(kCompanionsDismissedText, 0, nullptr);
}

// A world entry ends the battle operations and a finished arena match.
void EndBattleOperations()
{
    CBattleOperationManager& operations = CBattleOperationManager::GetInstance();
    if (operations.HasMembers())
    {
        operations.Reset();
        operations.HideBattleHud();
    }
    BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    if (arena.GetMatchingPhase() == BattleArenaMatchState::kPhasePlaying) arena.Reset();
}

bool IsInCurrentSector(const hkvVec3& position)
{
    return g_Process.sectorHandler && g_Process.sectorHandler->IsInCurrentSector(position);
}

bool IsPortalBox(const VEventBox* box)
{
    return box && box->GetType() == VEventBox::kPortal;
}

// An open portal that the local player already stands in takes it at once, but only in a party or a force,
// and only once while the box keeps its entered bit.
void EnterOpenedPortalUnderPlayer(VEventBox& portal, const CMyPlayer& player)
{
    hkvVec3 probe = player.GetPosition();
    probe.z += kPortalProbeHeight;
    if (!portal.GetBox().contains(probe) || portal.CheckState(kPortalEntered)) return;
    portal.SetState(kPortalEntered);
    if (CParty::GetInstance().IsParty() || CForceMgr::GetInstance().GetForceID() != 0)
        VGamePlugInSceneManager::GetInstance().FireCollision(&portal, true);
}
} // namespace

void PlayScene::receive_eSUB_CMD_WORLD_ENTER_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_WORLD_ENTER_RES");
    STWorldEnterReply reply;
    if (!ReadRecord(packet, reply)) return;
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->SetPvPFlag(reply.pvpFlag);
    const STWorldEnterInfo& enter = reply.enter;
    if (enter.result != 0) return;
    const STServerEnterInfo& server = enter.head;
    const int32_t worldId = static_cast<int16_t>(WorldKeyWorldId(server.worldKey));
    const int32_t channel = WorldKeyChannel(server.worldKey);
    if (m_inGamePanel) m_inGamePanel->CloseTradeWindows();
    CQMSocket& socket = CPacketParser::ClientSocket();
    socket.SetWorldKeys(server.enterValues[3], worldId, server.worldKey);
    if (enter.reconnect == kReconnectToOtherServer)
    {
        if (IsMazeWorldId(static_cast<uint32_t>(worldId))) RemovePartyMazeEntryBox();
        // The game server comes from the message: only a configured one is connected to.
        if (ServerPeerCheck::GetInstance().Accepts(server.serverAddress, server.serverPort,
                                                   "receive_eSUB_CMD_WORLD_ENTER_RES"))
            socket.ConnectGame(server.serverAddress.c_str(), server.serverPort, channel, kWorldEntryReconnectPurpose,
                               false);
    }
    else
    {
        EnterWorldOnThisServer(worldId, channel, server.position);
    }
    EndBattleOperations();
    if (CMyPlayer* me = MyPlayer()) me->Directing().SetIntroCameraRequest(reply.introCamera);
    CancelPendingWarp();
    EndTeleportTrip(false);
}

void PlayScene::EndTeleportTrip(bool closeList)
{
    TeleportDialog_cl* list = FindDialog<TeleportDialog_cl>();
    if (!list || !list->IsUsedForThisTrip()) return;
    list->RefreshItemSlot();
    if (!closeList) return;
    if (m_inGamePanel) m_inGamePanel->Toggle(TeleportDialog_cl::kDialogType, nullptr);
    // The transport request held the world still and the player's position reports back; a warp in this world
    // ends no world change that would give them back.
    CGeneral::GetInstance()->m_iUserLock = 0;
    if (CMyPlayer* me = MyPlayer()) me->MoveReport().SetAllowed(true);
}

// The world change itself (it also asks for the loading scene), then what a district or a maze starts afresh.
void PlayScene::EnterWorldOnThisServer(int32_t worldId, int32_t channel, const STPositionInfo& entry)
{
    CPacketParser::ClientSocket().SetChannel(channel);
    if (MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>()) minimap->SetChanelSelect(channel);
    const hkvVec3 position(entry.position[0], entry.position[1], entry.position[2]);
    ChangeWorld(worldId, position, entry.direction);
    CMyPlayer* me = MyPlayer();
    if (!IsMazeWorldId(static_cast<uint32_t>(worldId)))
    {
        if (TutorialDialog_cl* tutorial = FindDialog<TutorialDialog_cl>()) tutorial->ResetShownFlags();
        if (me) me->ResetWorldState();
        RefreshZoneMap();
        CQuestMgr::GetInstance().SetHiddenQuestDeferred(true);
        return;
    }
    if (me) me->ResetWorldState();
    DismissSummonedCompanions();
    RemovePartyMazeEntryBox();
}

// A player hidden from every view while it waited for its zone is shown again.
void PlayScene::RelocateOtherPlayer(CPlayer& other, const hkvVec3& target, float yaw)
{
    other.ResetWorldState();
    other.SetPosition(target);
    other.TurnToYaw(yaw, 2);
    other.MoveingValueClear();
    other.SetLocationPos(target);
    if (CBattleOperationManager::GetInstance().HasMembers()) return;
    WorldResourceHandler& zones = WorldResourceHandler::GetInstance();
    if (zones.IsPositionLoaded(target)) return;
    zones.StreamZoneAt(target);
    other.CheckZoneLoaded();
    if (other.GetVisibleBitmask() == 0) other.SetVisiblePlayer(1);
}

// The other players in the maze go through the portal with the local player. (No player stays behind yet: the
// flag that would keep one in place is not set anywhere.)
void PlayScene::WarpOtherPlayersAlong(const hkvVec3& target, float yaw)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const auto& [id, other] : objects->GetPlayers())
    {
        if (!other || other.GetPtr() == objects->GetMyPlayer()) continue;
        RelocateOtherPlayer(*other, target, yaw);
        other->ChangeMotion(1, 1, 1);
    }
}

void PlayScene::TellQuestTrackerOfPortalWarp(int32_t portalId)
{
    if (QuestAlramDialog_cl* tracker = FindDialog<QuestAlramDialog_cl>()) tracker->OnMazePortalWarp(portalId);
}

void PlayScene::receive_eSUB_CMD_WORLD_WARP_MAZE_TIME_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_WORLD_WARP_MAZE_TIME_RES");
    STWarpMazeTimeInfo time;
    if (!ReadRecord(packet, time) || !m_inGamePanel) return;
    const std::u16string text = time.seconds > 0 ? FormatUIStringNumber(kMazeWarpCountdownText, time.seconds) : u"";
    InGameNotices::SetNotics(*m_inGamePanel, u"", {text});
}

void PlayScene::receive_eSUB_CMD_WORLD_WARP_ENABLE_RES(XPacket& packet)
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(2, "receive_eSUB_CMD_WORLD_WARP_ENABLE_RES");
    STWarpEnableInfo warp;
    if (!ReadRecord(packet, warp)) return;
    VEventBox* portal = VGamePlugInSceneManager::GetInstance().FindEventBox(warp.portalId);
    if (!IsPortalBox(portal)) return;
    if (warp.mazeExit != 0)
    {
        m_exitPortalId = warp.portalId;
        log->ShowLog(2, "EndMazeProcess3: Generate MazeExitPortal ");
        SetSceneFlag(kMazeEndExitPortalMade);
        CMover::m_vGateOrPortalPos = portal->GetPosition();
        return;
    }
    if (warp.enable != 0)
    {
        portal->SetEffectType(0);
        m_lastEnabledPortalId = warp.portalId;
    }
    else
    {
        portal->SetEffectType(1);
    }
    if (WorldResourceHandler::GetInstance().GetMazeKind() != CGameNavigatorManager::kSectorMazeKind ||
        IsInCurrentSector(portal->GetPosition()))
        CGameNavigatorManager::GetInstance().SetTargetPortal(warp.portalId);
    CMapDataManager::GetInstance().AddMapIcon(*portal);
    GameScriptManager::GetInstance().ExecuteEventBoxTrigger(0, 0, warp.portalId, warp.enable);
    if (warp.enable == 0)
    {
        CMover::m_vGateOrPortalPos = hkvVec3();
        return;
    }
    CMover::m_vGateOrPortalPos = portal->GetPosition();
    if (const CMyPlayer* me = MyPlayer()) EnterOpenedPortalUnderPlayer(*portal, *me);
}

// The game server answers the re-entry: a world other than the current one is entered; in the same world the
// packet flow waits for the character's data, at most a few seconds.
void PlayScene::receive_eSUB_CMD_ENTER_GAMESERVER_RES(XPacket& packet)
{
    if (!IsActive()) return;
    STEnterGameServerResult enter;
    if (!ReadRecord(packet, enter) || enter.result != 0 || enter.flag != 0) return;
    const STPositionInfo& entry = enter.position;
    if (entry.worldId != WorldResourceHandler::GetInstance().m_currentWorldId)
    {
        ChangeWorld(entry.worldId, hkvVec3(entry.position[0], entry.position[1], entry.position[2]), entry.direction);
        return;
    }
    CPacketParser::ClientSocket().SetPacketLock(1);
    StartDatabaseLoadWatch();
}

void PlayScene::receive_eSUB_CMD_CHARACTER_DB_LOAD_SYNC(XPacket&)
{
    if (!IsActive()) return;
    RetryCharacterDbLoad();
}

// The zone tells how often the local player reports its movement there: never in zone 0, else by the map.
void PlayScene::receive_eSUB_CMD_WORLD_MOVE_SYNC_TYPE(XPacket& packet)
{
    STShortInfo zone;
    CMyPlayer* player = MyPlayer();
    if (!ReadRecord(packet, zone) || !player) return;
    if (zone.value == 0)
        player->SetMoveReportMode(0);
    else
        player->SetMoveReportModeByMap(static_cast<uint16_t>(zone.value),
                                       CBattleOperationManager::GetInstance().GetMatchMazeId());
}

// The server's word on the trade password comes in the world as before it: the inventory's gate takes it, so that
// a gated action started in play goes on (or shows why not).
void PlayScene::receive_eSUB_CMD_TRADE_PASSWORD(XPacket& packet)
{
    STIntByteResult password;
    if (ReadRecord(packet, password))
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
            inventory->ApplyTradePasswordReply(password.value, password.result);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_TRADE_PASSWORD");
}
