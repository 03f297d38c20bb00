// The play scene's handlers of the way into a maze (main 17): the entry votes of the party and the force, the
// hand-over to the server that runs the maze (the battle zone), the maze's map with the start position, and the
// maze-over pop-up. The hand-over only goes to a server of the configured set.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/ForceMember.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/ServerUIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <array>
#include <string>

namespace
{
constexpr int32_t kBattleZoneEntered = 0;
// The answers to the check before entering a mate's maze: the party's maze, the force's (or the party's when the
// player is in no force), and a refusal with its own pop-up.
constexpr uint8_t kCheckPartyMaze = 1;
constexpr uint8_t kCheckForceMaze = 2;
constexpr uint8_t kCheckRefused = 3;
constexpr uint16_t kPartyMazePopup = 20007;
constexpr uint16_t kForceMazePopup = 20033;
constexpr uint16_t kMazeCheckRefusedPopup = 20034;
// A timed maze question that runs out is declined.
constexpr int32_t kMazeQuestionRanOut = 1;
constexpr int32_t kPurposeEnterBattleZone = 5;
// The battle zone's refusal that shows another text than its own.
constexpr int32_t kPartyBusyResult = 55054;
constexpr uint16_t kPartyBusyText = 49913;
constexpr int32_t kMemberOfflineResult = 55040;
constexpr int32_t kMemberElsewhereResult = 55041;

constexpr uint16_t kPartyLeaderVotePopup = 651;
constexpr uint16_t kPartyMemberVotePopup = 652;
constexpr uint16_t kPartyLeaderRefusedPopup = 20023;
constexpr uint16_t kPartyMemberRefusedPopup = 653;
constexpr uint16_t kPartyMemberRefusedText = 31037;
constexpr uint16_t kForceMasterVotePopup = 60285;
constexpr uint16_t kForceMemberVotePopup = 60286;
constexpr uint16_t kForceMasterRefusedPopup = 60288;
constexpr uint16_t kForceMemberRefusedPopup = 60287;
constexpr uint16_t kForceMemberRefusedText = 60244;
constexpr uint16_t kVoteLevelText = 31048;
constexpr int32_t kWithdraw = 0;
constexpr float kStartMoverGravity = 1.0f;

void ClearUserLock()
{
    if (g_Process.cutSceneManager) g_Process.cutSceneManager->SetUserLock(false);
}

// The first party member whose online byte is 0 (an offline member), or whose map is the zone the client holds.
std::u16string FirstMemberName(bool offline)
{
    const CParty& party = CParty::GetInstance();
    const int32_t zone = WorldResourceHandler::GetInstance().m_zoneId;
    for (size_t i = 0; i < party.GetMemberCount(); ++i)
    {
        const SPartyInfo* member = party.GetMember(i);
        if (member && (offline ? !member->login : member->mapId == zone)) return member->name;
    }
    return {};
}


void OpenBattleZoneRefusal(const std::u16string& text)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    MessageBoxRequest request;
    request.title = u"ERROR";
    request.text = text;
    request.boxId = -1;
    const std::u16string ok = GetUIString(kOkUIText);
    request.button1 = ok.empty() ? u"Ok" : ok;
    request.callback = [](int32_t) { return true; };
    box->OpenMessageBox(std::move(request));
}

// "%s.%d": the level text, a dot and the level.
std::u16string MazeLevelText(int32_t level)
{
    const std::string number = std::to_string(level);
    return GetUIString(kVoteLevelText) + u"." + std::u16string(number.begin(), number.end());
}

// The three texts of a vote pop-up: the maze's name, its level and its difficulty; empty without the row.
std::array<std::u16string, 3> VoteTexts(int32_t mazeId)
{
    std::array<std::u16string, 3> texts;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Maze_Info* maze = tables ? tables->GetMazeInfo(static_cast<uint16_t>(mazeId)) : nullptr;
    if (!maze) return texts;
    texts[0] = GetUIString(maze->nameTextId);
    texts[1] = MazeLevelText(maze->VoteLevel());
    texts[2] = PlayScene::MazeDifficultyName(maze->difficulty);
    return texts;
}

// The members' vote pop-up: the pop-up's text with the maze's three texts, and its answer.
void OpenMemberVote(uint16_t popupId, int32_t mazeId, PlayScene::AnswerCallback answer)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    std::u16string title, text, first, second, third;
    if (!box || !box->GetPopupTexts(popupId, title, text, first, second, third)) return;
    const std::array<std::u16string, 3> texts = VoteTexts(mazeId);
    box->OpenPopup(popupId, popupId, std::move(answer), texts[0].c_str(), texts[1].c_str(), texts[2].c_str());
}

void SendForceAnswer(int32_t mazeId, uint8_t answer)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ_76(mazeId, answer);
}

// The player stands at the maze's start, facing its yaw, with its input off and out of the world until the
// play scene activates in the maze.
void PlaceAtMazeStart(CMyPlayer& player, const hkvVec3& start, float yaw)
{
    player.Status().WorldState().SetWorldStateByte(0, 0);
    player.SetPosition(start);
    player.SetYaw(yaw);
    player.SendMoverMessage(1, kStartMoverGravity);
    player.SetLocationPos(start);
    CDebugLog::GetInstance()->ShowLog(
        1, "GetMyPlayer()->SetEnableInputProcess(FALSE) => from 'receive_eSUB_CMD_MAZE_ENTER_RES( XPacket& xPacket )' ");
    player.SetEnableInputProcess(false);
    player.MoveReport().SetAllowed(false);
    GameWorldManager::GetInstance().SetLastSettingPosition(start);
    GameWorldManager::GetInstance().SetStartYaw(yaw);
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->m_bSuspended = 1;
}
} // namespace

std::u16string PlayScene::BattleZoneRefusalText(int32_t result)
{
    const std::u16string text = GetUIStringOfValue(result == kPartyBusyResult ? kPartyBusyText : result);
    if (text.empty()) return text;
    if (result == kMemberOfflineResult || result == kMemberElsewhereResult)
    {
        const std::u16string name = FirstMemberName(result == kMemberOfflineResult);
        if (!name.empty()) return FormatText(text, {name});
    }
    return text;
}

// The hand-over to the battle zone: the world keys and the connection, or the refusal's text in a box.
void PlayScene::receive_eSUB_CMD_MAZE_ENTER_BATTLE_ZONE(XPacket& packet)
{
    STEnterBattleZoneInfo zone;
    if (!ReadRecord(packet, zone) || packet.HasError()) return;
    CMyPlayer* player = MyPlayer();
    const STServerEnterInfo& server = zone.head;
    if (zone.result == kBattleZoneEntered)
    {
        if (player) player->LocalEventBoxes().SetPortalBoxId(-1);
        if (!ServerPeerCheck::GetInstance().Accepts(server.serverAddress, server.serverPort,
                                                    "receive_eSUB_CMD_MAZE_ENTER_BATTLE_ZONE"))
            return;
        CQMSocket& socket = CPacketParser::ClientSocket();
        const auto worldId = static_cast<int16_t>(static_cast<uint64_t>(server.worldKey) >> 32);
        socket.SetWorldKeys(server.enterValues[3], worldId, server.worldKey);
        socket.ConnectGame(server.serverAddress.c_str(), server.serverPort, 0, kPurposeEnterBattleZone, false);
        return;
    }
    const std::u16string text = BattleZoneRefusalText(zone.result);
    if (text.empty()) return;
    OpenBattleZoneRefusal(text);
    ClearUserLock();
    if (!player) return;
    if (player->LocalEventBoxes().GetPortalBoxId() != -1)
        player->MoveInput().StepBackFromGate();
    else
        player->StopMoving();
}

// The maze's map and the start position: the world goes to the loading scene with the player's input off.
void PlayScene::receive_eSUB_CMD_MAZE_ENTER_RES(XPacket& packet)
{
    STObjectInOutInfo entry;
    if (!ReadRecord(packet, entry) || packet.HasError()) return;
    const hkvVec3 start(entry.position[0], entry.position[1], entry.position[2]);
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DeleteAllObjects();
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    world.m_zoneId = entry.mapId;
    world.m_zoneKind = GameWorldManager::kMaze;
    world.m_districtFlag = 0;
    // The loading scene loads the maze of the map id.
    world.m_targetWorldIndex = entry.mapId;
    world.m_targetWorldKind = GameWorldManager::kMaze;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (const tb_Maze_Info* maze = tables ? tables->GetMazeInfo(entry.mapId) : nullptr)
    {
        int32_t layer = 0;
        int32_t mask = 0;
        world.DecodeLayerCode(maze->layerCode, layer, mask);
        world.SetVisibleLayers(maze->layerCode, mask);
    }
    if (CMyPlayer* player = MyPlayer()) PlaceAtMazeStart(*player, start, entry.yaw);
    SceneManager::GetInstance().ChangeScene("LoadingScene");
    if (CParty::GetInstance().IsPartyLeader())
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->RemoveMessageBox(kPartyLeaderVotePopup);
    if (BattleArenaMatchState::GetInstance().GetMatchingPhase() != 0 && m_inGamePanel)
        if (QuillmarshUIBase_cl* timer = m_inGamePanel->GetHudWidget(CasualRaidTimerUI_cl::kWidgetIndex))
            timer->SetVisible(true);
}

// The arena's match has started: its waiting ends.
void PlayScene::receive_eSUB_CMD_COMPLETE_MAZE_START_GAME(XPacket&)
{
    BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    if (arena.GetMatchingPhase() != 0) arena.SetMatchingState(BattleArenaMatchState::kMatchStarted);
}

// The party's entry vote: the leader may only withdraw the request; a member agrees or refuses.
void PlayScene::receive_eSUB_CMD_MAZE_ENTER_PARTY_REQ(XPacket& packet)
{
    STIntByteResult vote;
    if (!ReadRecord(packet, vote) || packet.HasError()) return;
    const int32_t mazeId = vote.value;
    if (CParty::GetInstance().IsPartyLeader())
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kPartyLeaderVotePopup, kPartyLeaderVotePopup, MakeEntryRefusalAnswer(false, mazeId));
        return;
    }
    OpenMemberVote(kPartyMemberVotePopup, mazeId, MakeEntryAnswer(false, mazeId));
}

// A party member refused: the vote ends, and the player hears who refused (a box for the leader's refusal and
// for the leader, a chat line for the others).
void PlayScene::receive_eSUB_CMD_MAZE_ENTER_PARTY_REFUSE(XPacket& packet)
{
    STIntResult refusal;
    if (!ReadRecord(packet, refusal) || packet.HasError()) return;
    if (PartyDialog_cl* frame = FindDialog<PartyDialog_cl>()) frame->ResetReady();
    const auto memberId = static_cast<uint32_t>(refusal.value);
    const CMyPlayer* player = MyPlayer();
    if (!player || memberId == player->GetID()) return;
    ClearUserLock();
    const CParty& party = CParty::GetInstance();
    const std::u16string name = party.GetPartyMemberName(memberId);
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->RemoveCurrentMessageBox();
    if (memberId == party.GetPartyLeaderID())
        OpenClosingPopup(kPartyLeaderRefusedPopup, name.c_str());
    else if (party.IsPartyLeader())
        OpenClosingPopup(kPartyMemberRefusedPopup, name.c_str());
    else if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddSystemMessageArgs(kPartyMemberRefusedText, 1, &name);
}

// A party member agreed: its frame shows it ready.
void PlayScene::receive_eSUB_CMD_MAZE_ENTER_PARTY_ACCEPT(XPacket& packet)
{
    STIntResult agreement;
    if (!ReadRecord(packet, agreement) || packet.HasError()) return;
    CParty::GetInstance().SetPartyMemberReady(static_cast<uint32_t>(agreement.value), 1);
}

// The force's entry vote: the master may only withdraw the request; a member agrees or refuses.
void PlayScene::receive_eSUB_CMD_MAZE_ENTER_FORCE_REQ(XPacket& packet)
{
    STIntByteResult vote;
    if (!ReadRecord(packet, vote) || packet.HasError()) return;
    const int32_t mazeId = vote.value;
    if (CForceMgr::GetInstance().IsLeader())
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kForceMasterVotePopup, kForceMasterVotePopup,
                           [mazeId](int32_t button)
                           {
                               if (button == kWithdraw) SendForceAnswer(mazeId, 0);
                               return true;
                           });
        return;
    }
    OpenMemberVote(kForceMemberVotePopup, mazeId, MakeEntryAnswer(true, mazeId));
}

// A force member refused: the vote ends, and the player hears who refused (a box for the master's refusal and
// for the master, a chat line for the others).
void PlayScene::receive_eSUB_CMD_MAZE_ENTER_FORCE_REFUSE(XPacket& packet)
{
    STIntResult refusal;
    if (!ReadRecord(packet, refusal) || packet.HasError()) return;
    CForceMgr& force = CForceMgr::GetInstance();
    force.ResetMemberStates();
    const CMyPlayer* player = MyPlayer();
    if (!player) return;
    ClearUserLock();
    const auto memberId = static_cast<uint32_t>(refusal.value);
    if (memberId == player->GetID()) return;
    const ForceMember* member = force.FindMember(memberId);
    if (!member) return;
    const std::u16string name = member->name;
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->RemoveCurrentMessageBox();
    if (memberId == force.GetMasterID())
        OpenClosingPopup(kForceMasterRefusedPopup, name.c_str());
    else if (force.IsLeader())
        OpenClosingPopup(kForceMemberRefusedPopup, name.c_str());
    else if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddSystemMessageArgs(kForceMemberRefusedText, 1, &name);
}

// A force member agreed: its state shows it ready.
void PlayScene::receive_eSUB_CMD_MAZE_ENTER_FORCE_ACCEPT(XPacket& packet)
{
    STIntResult agreement;
    if (!ReadRecord(packet, agreement) || packet.HasError()) return;
    CForceMgr::GetInstance().SetMemberState(static_cast<uint32_t>(agreement.value), 1);
}

// The maze is over for the player: the next update opens the maze-over pop-up once.
void PlayScene::receive_eSUB_CMD_MAZE_END_NOTICE(XPacket&)
{
    CMyPlayer* player = MyPlayer();
    if (player) player->MazeExit().Request();
}

// The revivals the player has used in this maze, which the revival box shows against the maze's allowance.
void PlayScene::receive_eSUB_CMD_MAZE_REVIVE_COUNT(XPacket& packet)
{
    STByteInfo used;
    if (!ReadRecord(packet, used) || packet.HasError()) return;
    if (RevivalDialog_cl* revival = FindDialog<RevivalDialog_cl>()) revival->SetUsedRevivals(used.value);
}

// The answer to the check before entering the maze a party or force mate is in: the question names no text of its
// own, and its confirmation asks the server to create that maze for the player.
void PlayScene::receive_eSUB_CMD_CHARACTER_CHECK_ENTER_MAZE(XPacket& packet)
{
    STMazeCheckInfo check;
    if (!ReadRecord(packet, check)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_CHECK_ENTER_MAZE : Result(%d)", check.value1);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    if (check.value1 == kCheckRefused)
    {
        box->OpenPopup(kMazeCheckRefusedPopup, kMazeCheckRefusedPopup, nullptr);
        return;
    }
    if (check.value1 != kCheckPartyMaze && check.value1 != kCheckForceMaze) return;
    const bool force = check.value1 == kCheckForceMaze && check.value2 != 0;
    const tb_Maze_Info* maze =
        force ? CForceMgr::GetInstance().GetMemberMazeInfo() : CParty::GetInstance().GetPartyMemberMazeInfo();
    if (!maze) return;
    const uint16_t popup = check.value1 == kCheckPartyMaze ? kPartyMazePopup : kForceMazePopup;
    box->OpenTimedPopup(popup, MakeMazeCreateAnswer(maze->id, maze->linkValue), nullptr, nullptr, kMazeQuestionRanOut,
                        0.0f, 0);
}
