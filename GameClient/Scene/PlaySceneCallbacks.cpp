// What the play scene's handlers leave to run later: the answer of a message box, or a step after a fade.
// Each callback holds copies of the values it needs and finds objects again through the singletons when it
// runs, skipping a step whose object has gone.
#include "GameClient/Scene/PlayScene.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CGameNavigatorManager.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace
{
// Button numbers as a message box hands them to its answer callback. Other values can arrive as
// well, and the callbacks differ on them: the party and force invitation returns false, the
// matching answer reserves a follow-up box, and the maze entry answer sends nothing.
constexpr int32_t kConfirm = 0;
constexpr int32_t kDecline = 1;

constexpr int32_t kLeagueManagerDialog = 37;
// The two follow-up ids also stand in the last row of the table below, so IsClosingPopup
// recognises boxes that MakeMatchingAnswer reserves. A changed id stays in step because both
// places use the constant.
constexpr uint16_t kPartyMatchingFollowUp = 20003;
constexpr uint16_t kForceMatchingFollowUp = 60260;
constexpr uint16_t kChannelNoticeText = 861;
constexpr uint16_t kNeedsWeaponText = 55016;
constexpr int32_t kChannelNoticeChatChannel = 7;
constexpr int32_t kChannelNoticeColour = 4;
constexpr uint8_t kMazeKindAskingBox1001 = 5;
constexpr uint8_t kOtherMazeKindAskingBox1001 = 11;
constexpr int32_t kBox1001 = 1001;

// Boxes whose answer only closes them, by the handler that opens them.
constexpr PlayScene::ClosingPopupRow kClosingPopups[] = {
    {"receive_eSUB_CMD_ITEM_BROACH_REMOVE", {18204, 18205, 18212}, true},
    {"receive_eSUB_CMD_ENTER_MAZE_LIMIT_COUNT_UPDATE", {18082}, false},
    {"receive_eSUB_CMD_CHAT_WHISPER", {}, true},
    {"receive_eSUB_CMD_MAZE_ENTER_BATTLE_ZONE", {}, true},
    {"receive_eSUB_CMD_MAZE_ENTER_PARTY_REFUSE", {20023, 653}, false},
    {"receive_eSUB_CMD_MAZE_ENTER_FORCE_REFUSE", {60288, 60287}, false},
    {"receive_eSUB_CMD_TRADE_ACCEPT", {3029}, false},
    {"receive_eSUB_CMD_TRADE_RESULT", {3025, 3026}, false},
    {"receive_eSUB_CMD_TRADE_CANCEL", {3023, 3034, 3030, 52416, 3029}, true},
    {"receive_eSUB_CMD_LEAGUE_DELETE", {}, true},
    {"receive_eSUB_CMD_LEAGUE_INVITE_RES", {}, true},
    {"receive_eSUB_CMD_LEAGUE_INVITE_ACCEPT", {}, true},
    {"receive_eSUB_CMD_LEAGUE_INVITE_REJECT", {21021}, false},
    {"receive_eSUB_CMD_LEAGUE_WITHDRAW_RES", {21031}, false},
    {"receive_eSUB_CMD_LEAGUE_KICK_RES", {21033}, false},
    {"receive_eSUB_CMD_LEAGUE_APPLICANT_RES", {}, true},
    {"receive_eSUB_CMD_LEAGUE_APPLICANT_REJECT_RES", {}, true},
    {"the handler of (34, 73)", {21013}, true},
    {"receive_eSUB_CMD_LEAGUE_CARD_CHANGE_RES", {}, true},
    {"receive_eSUB_CMD_LEAGUE_BOARD_RES", {}, true},
    {"receive_eSUB_CMD_LEAGUE_AUTH_CHANGE_RES", {}, true},
    {"receive_eSUB_CMD_LEAGUE_NOTICE_CHANGE_RES", {}, true},
    {"receive_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE_RES", {}, true},
    {"receive_eSUB_CMD_LEAGUE_MEMBER_POSITION_CHANGE", {}, true},
    {"receive_eSUB_CMD_LEAGUE_CREATE_RES", {57024}, false},
    {"receive_eSUB_CMD_LEAGUE_RECRUIT_NOTICE", {}, true},
    {"receive_eSUB_CMD_CHARACTER_GET_REWARD_SHARE_POINT", {}, true},
    {"receive_eSUB_CMD_FRIEND_INVITE", {}, true},
    {"receive_eSUB_CMD_FRIEND_FIND", {55104}, false},
    {"receive_eSUB_CMD_POST_SEND", {2267}, false},
    {"receive_eSUB_CMD_CHARACTER_GOBACK_LOBBY", {}, true},
    {"receive_eSUB_CMD_OTHER_CHARACTER_INFO_REFUSE", {}, true},
    {"receive_eSUB_CMD_PARTY_MATCHING_EXIT", {20001, 20006}, false},
    {"receive_eSUB_CMD_PARTY_RECRUIT_ADD", {20010, 20014}, false},
    {"receive_eSUB_CMD_PARTY_RECRUIT_APPLY", {20015}, true},
    {"receive_eSUB_CMD_MYROOM_CREATE_REQ", {22001}, false},
    {"receive_eSUB_CMD_MYROOM_POLLEN_ADD", {34007}, false},
    {"receive_eSUB_CMD_MYROOM_WRITE_BOARD", {29093, 29094}, false},
    {"receive_eSUB_CMD_EVENT_ATTENDANCE_REWARD", {700, 702}, false},
    {"receive_eSUB_CMD_EVENT_WORLD_EVENT_REGISTER", {60630}, false},
    {"receive_eSUB_CMD_FORCE_MATCHING_EXIT", {60258, 53155, 60284, 53154}, false},
    {"the party and force matching answers", {kPartyMatchingFollowUp, kForceMatchingFollowUp}, false},
};

bool HasLocalPlayer()
{
    return CObjectMng::FindMyPlayer() != nullptr;
}

// The local player stands at the target at once, facing the direction, at rest, with the camera behind it.
// Mazes of kinds 5 and 11 ask whether the player stands inside their event box 1001.
void NoteInsideBox1001(const hkvVec3& position)
{
    // In a maze of another kind, or when box 1001 is not found, the flag keeps the value it had
    // before.
    const uint8_t kind = WorldResourceHandler::GetInstance().GetMazeKind();
    if (kind != kMazeKindAskingBox1001 && kind != kOtherMazeKindAskingBox1001) return;
    if (const VEventBox* box = VGamePlugInSceneManager::GetInstance().FindEventBox(kBox1001))
        GameWorldManager::GetInstance().SetInsideBox1001(box->GetBox().contains(position));
}

// Both warp jobs come through here once they have found the player, and they allow movement
// reports again only after it returns, so reporting resumes from the new place. The action and
// world states are reset before the position is set, and the motion is chosen last, when the
// player already stands still.
void MoveLocalPlayerTo(CMyPlayer& player, const hkvVec3& target, float direction)
{
    player.ResetActionState();
    player.ResetWorldState();
    // Position and location are set separately and must get the same target, or the two would
    // disagree about where the player is.
    player.SetPosition(target);
    player.SetLocationPos(target);
    player.SetYaw(direction);
    player.ResetCameraBehind(direction);
    player.StopMoving();
    player.ChangeMotion(1, 1, 1);
    // A cut-scene that plays on hands its camera back at the player's new place.
    CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    // While a cut-scene plays, the main camera is left alone and only the return point is changed.
    // Without a cut-scene manager, or with none playing, the main camera's modifiers are reset
    // instead.
    if (cutScenes && cutScenes->IsPlay())
        cutScenes->SetCameraReturnPoint(target, direction);
    else if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
        camera->ResetModifiers(true);
    // The gate or portal the player was guided to lies behind it now.
    CMover::m_vGateOrPortalPos = hkvVec3();
    NoteInsideBox1001(target);
}

// The id of the maze (or, outside mazes, the district) the client is in; 0 without either.
int32_t CurrentZoneRowId()
{
    // The maze is asked first, so its id wins when a district row is set too. The result does not
    // tell which table the id came from; here it only goes into the text of the failed relocation
    // report.
    const GameWorldManager& world = GameWorldManager::GetInstance();
    if (const tb_Maze_Info* maze = world.GetMazeRow()) return maze->id;
    if (const tb_district* district = world.GetDistrictRow()) return district->id;
    return 0;
}

// Both messages carry the same pair, so the callers need not know which one goes out. An answer of
// 1 accepts and 0 refuses.
void SendEntryAnswer(bool eventSpawn, int32_t requestId, uint8_t answer)
{
    eventSpawn ? CPacketParser::ClientSocket().send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ_76(requestId, answer)
               : CPacketParser::ClientSocket().send_eSUB_CMD_MAZE_ENTER_PARTY_RES(requestId, answer);
}

// Closes the in-game dialog of that type when it is open.
void CloseDialogIfOpen(int32_t type)
{
    InGamePanel_cl* panel = ::GetInGamePanel();
    QuillmarshUIBase_cl* dialog = panel ? panel->GetDialog(type) : nullptr;
    // The visibility check has to come first: toggling a dialog that is already hidden would open
    // it.
    if (dialog && dialog->GetVisible()) panel->Toggle(type, nullptr);
}
} // namespace

// Hands out the table itself, not a copy. It has static storage, so the pointer stays valid, and
// count is the number of rows, not of popup ids.
const PlayScene::ClosingPopupRow* PlayScene::GetClosingPopupRows(size_t& count)
{
    count = std::size(kClosingPopups);
    return kClosingPopups;
}

bool PlayScene::IsClosingPopup(uint16_t popupId)
{
    // Zero stands for no popup and is turned away before the search, so no row can match it.
    if (popupId == 0) return false;
    // An id may stand in several rows, as 3029 does for the trade's acceptance and its cancelling;
    // the first hit ends the search. Rows with an empty id list add nothing to the result, so a
    // popup opened by such a handler is not recognised through its row.
    return std::any_of(std::begin(kClosingPopups), std::end(kClosingPopups),
                       [popupId](const ClosingPopupRow& row)
                       { return std::find(row.popupIds.begin(), row.popupIds.end(), popupId) != row.popupIds.end(); });
}

// Returning true for every button lets the box close with nothing else done.
PlayScene::AnswerCallback PlayScene::MakeCloseAnswer()
{
    return [](int32_t) { return true; };
}

void PlayScene::OpenClosingPopup(uint16_t popupId, const char16_t* arg)
{
    // Without a message box the popup is dropped, and the caller is not told.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, MakeCloseAnswer(), arg);
}

void PlayScene::OpenServerPopup(int32_t popupId, const char16_t* arg)
{
    // The range is checked before the number is narrowed to 16 bits. Otherwise 65537 would wrap to
    // 1 and open an unrelated box. Zero and negative numbers open nothing.
    if (popupId > 0 && popupId <= std::numeric_limits<uint16_t>::max())
        OpenClosingPopup(static_cast<uint16_t>(popupId), arg);
}

// The flag only selects the log line; both cases quit the application in the same way.
PlayScene::AnswerCallback PlayScene::MakeQuitAnswer(bool kickOut)
{
    return [kickOut](int32_t button)
    {
        // Any button but confirm closes the box and leaves the client running.
        if (button != kConfirm) return true;
        CDebugLog::GetInstance()->ShowLog(0, kickOut
                                                 ? "PlayScene::receive_eSUB_CMD_CHARACTER_KICK_OUT -> g_spApp->Quit()"
                                                 : "PlayScene::DoUpdateScene() - GetRecvShutDownMessage() -> "
                                                   "g_spApp->Quit()");
        if (VisionApp_cl* application = Vision::GetApplication()) application->Quit();
        return true;
    };
}

PlayScene::StepCallback PlayScene::MakeTakeTransportJob(uint16_t transportId, float value)
{
    return [transportId, value]
    {
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->TakeTransport(transportId, value);
    };
}

PlayScene::StepCallback PlayScene::MakeLeaveTransportJob()
{
    return []
    {
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->GetOffTransport();
    };
}

PlayScene::AnswerCallback PlayScene::MakeMazeCreateAnswer(uint16_t mazeId, uint16_t value)
{
    return [mazeId, value](int32_t button)
    {
        // Only a confirmation reaches the server; after any other button no request is sent and
        // the box simply closes.
        if (button == kConfirm) CPacketParser::ClientSocket().send_eSUB_CMD_MAZE_CREATE_REQ(mazeId, value);
        return true;
    };
}

// The character leaves this server's world: the weekly missions go with it, marks and all (the weekly-mission
// manager's own account names this answer's call as the one that forgets every group and hides its minimap
// alarms; putting the marks on the minimap again, as the scene's list of answers words it, would show them for a
// world the player is leaving), and the arena matching ends.
PlayScene::AnswerCallback PlayScene::MakeRelogAfterRenameAnswer()
{
    // The button is ignored, so whichever way the box is answered, the change of server goes
    // ahead.
    return [](int32_t)
    {
        CWeeklyMissionManager::GetInstance().ClearAll();
        BattleArenaMatchState::GetInstance().ResetMatching(true);
        const CObjectMng* objects = CObjectMng::GetInstance();
        // The request is sent even when the object manager is gone, with -1 in place of the
        // player's id.
        CPacketParser::ClientSocket().send_eSUB_CMD_CHARATER_CHANGE_SERVER(objects ? objects->GetMyPlayerID() : -1, 0,
                                                                           1);
        return true;
    };
}

PlayScene::AnswerCallback PlayScene::MakeInvitationAnswer(bool force, int32_t inviterId,
                                                          const std::u16string& inviterName)
{
    // The name is captured as a copy because the caller's string may be gone by the time the
    // player answers.
    return [force, inviterId, inviterName](int32_t button)
    {
        // The flag chooses between the force and the party message, and both get the same inviter.
        // A button that is neither confirm nor decline sends nothing and returns false, so the
        // invitation is not taken as refused.
        CQMSocket& socket = CPacketParser::ClientSocket();
        if (button == kConfirm)
            force ? socket.send_eSUB_CMD_FORCE_ACCEPT(inviterId, inviterName)
                  : socket.send_eSUB_CMD_PARTY_ACCEPT(inviterId, inviterName);
        else if (button == kDecline)
            force ? socket.send_eSUB_CMD_FORCE_CANCEL(inviterId, inviterName, 0)
                  : socket.send_eSUB_CMD_PARTY_CANCEL(inviterId, inviterName, 0);
        else
            return false;
        return true;
    };
}

PlayScene::AnswerCallback PlayScene::MakeLeagueDialogCloseAnswer()
{
    return [](int32_t button)
    {
        // A dialog the player has closed in the meantime stays closed, since the helper acts only
        // on a visible one.
        if (button == kConfirm) CloseDialogIfOpen(kLeagueManagerDialog);
        return true;
    };
}

PlayScene::AnswerCallback PlayScene::MakeFriendInvitationAnswer(const std::u16string& inviterName,
                                                                std::optional<int32_t> inviterId)
{
    return [inviterName, inviterId](int32_t button)
    {
        const CObjectMng* objects = CObjectMng::GetInstance();
        // Without a local player there is no id to answer with, so nothing is sent and the
        // callback returns false. This check comes before the one on the inviter, so it also
        // applies when the inviter's id is unknown.
        if (!objects || !objects->GetMyPlayer()) return false;
        // An invitation without an inviter id cannot be answered to anyone; the box just closes,
        // even on a confirmation.
        if (!inviterId) return true;
        STInviteAcceptRequest answer;
        answer.valueA = objects->GetMyPlayerID();
        answer.valueB = *inviterId;
        answer.name = inviterName;
        // Everything but confirm counts as a refusal here: button 0 gives 1, while button 1 or any
        // other gives 0. The party and force invitation is stricter and refuses only on decline.
        answer.answer = button == kConfirm ? 1 : 0;
        CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INVITE_ACCEPT(answer);
        return true;
    };
}

PlayScene::StepCallback PlayScene::MakeChannelNoticeJob(int32_t channel)
{
    return [this, channel]
    {
        InGamePanel_cl* panel = ::GetInGamePanel();
        // The first call is the global lookup, the second the scene's own accessor. The notice
        // appears only when both give the same panel, so it is dropped if another panel has taken
        // over since the job was made.
        if (!panel || panel != GetInGamePanel()) return;
        // The text is built once, so the chat window and the banner show the same line.
        const std::u16string line = FormatUIStringNumber(kChannelNoticeText, channel);
        AddChatLine(line, kChannelNoticeChatChannel, kChannelNoticeColour);
        InGameNotices::SetNotics(*panel, u"", {line});
    };
}

PlayScene::AnswerCallback PlayScene::MakeMatchingAnswer(bool force)
{
    return [force](int32_t button)
    {
        CQMSocket& socket = CPacketParser::ClientSocket();
        if (button == kConfirm || button == kDecline)
        {
            // The button numbers and the server's answers run opposite ways: button 0 (confirm)
            // sends 1, and button 1 (decline) sends 0. The matching windows are left as they are
            // in both cases.
            const uint8_t answer = button == kConfirm ? 1 : 0;
            force ? socket.send_eSUB_CMD_FORCE_MATCHING_CHECK(answer)
                  : socket.send_eSUB_CMD_PARTY_MATCHING_CHECK(answer);
            return true;
        }
        // Reached only when the box ends with neither button. This callback is still answering the
        // current box, so the follow-up is reserved rather than opened on the spot. No answer is
        // sent to the server from here.
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->ReservePopup(force ? kForceMatchingFollowUp : kPartyMatchingFollowUp, MakeCloseAnswer(), 0, nullptr,
                              0);
        // An unanswered confirmation ends the force's queue on the server: its window closes without leaving it.
        if (auto* window = force ? FindDialog<ForceAutoMatchingDialog_cl>() : nullptr)
            window->SetMode(ForceAutoMatchingDialog_cl::kClosed);
        // For a force, the window's mode is set before this call; if that has already hidden it,
        // the visibility check makes this call do nothing. For a party, this is the only step that
        // closes the window.
        CloseDialogIfOpen(force ? ForceAutoMatchingDialog_cl::kDialogType : PartyAutoSearchDialog_cl::kDialogType);
        return true;
    };
}

// Serves boxes that can only turn the entry down: confirm sends 0, the refusal, and other buttons
// send nothing. MakeEntryAnswer is the one that can accept.
PlayScene::AnswerCallback PlayScene::MakeEntryRefusalAnswer(bool eventSpawn, int32_t requestId)
{
    return [eventSpawn, requestId](int32_t button)
    {
        if (button == kConfirm) SendEntryAnswer(eventSpawn, requestId, 0);
        return true;
    };
}

PlayScene::AnswerCallback PlayScene::MakeEntryAnswer(bool eventSpawn, int32_t requestId)
{
    // The button is the callback's own copy and may be rewritten. Without a local player, an event
    // spawn box left unanswered (say button 2) becomes a decline and sends 0, while a party entry
    // with button 2 stays unanswered and sends nothing.
    return [eventSpawn, requestId](int32_t button)
    {
        // Without a local player the answer is a no, and no line says why.
        if ((eventSpawn || button == kConfirm) && !HasLocalPlayer()) button = kDecline;
        if (button == kConfirm)
        {
            const CMyPlayer* player = CObjectMng::FindMyPlayer();
            // A filled weapon slot decides whether a confirmation really accepts. Only an armed
            // player entering with the party has an open gacha result closed; an event spawn or a
            // refused entry leaves it alone.
            const bool armed = player && player->IsEquip(CharacterEquipmentModels::kWeaponSlot);
            if (GachaResultDialog_cl* gacha = FindDialog<GachaResultDialog_cl>(); armed && !eventSpawn && gacha)
                gacha->ForceClose();
            // A party leader without a weapon gets no chat line for a party entry, but the refusal
            // is still sent. For an event spawn the line appears for leaders too.
            const bool leader = CParty::GetInstance().IsPartyLeader() != 0;
            if (!armed && (eventSpawn || !leader)) AddChatSystemMessage(kNeedsWeaponText);
            // A confirmation can still go out as a no: confirming with an empty weapon slot sends
            // 0, and with a weapon sends 1.
            SendEntryAnswer(eventSpawn, requestId, armed ? 1 : 0);
        }
        else if (button == kDecline)
        {
            SendEntryAnswer(eventSpawn, requestId, 0);
        }
        return true;
    };
}

PlayScene::StepCallback PlayScene::MakeZoneWarpJob(const hkvVec3& target, float direction)
{
    // The job captures the scene itself for the aura and the map, so the scene has to outlive it.
    return [this, target, direction]
    {
        if (CMyPlayer* player = CObjectMng::FindMyPlayer())
        {
            MoveLocalPlayerTo(*player, target, direction);
            // The compass target is dropped here by the kind of maze alone, whichever portal it
            // pointed at. The maze portal job below compares portal ids instead.
            if (WorldResourceHandler::GetInstance().GetMazeKind() == CGameNavigatorManager::kSectorMazeKind)
                CGameNavigatorManager::GetInstance().ClearTarget();
            // The box id is reset to -1, so the portal box noted before the warp no longer counts
            // as the current one. The maze portal job does not touch it.
            player->LocalEventBoxes().SetPortalBoxId(-1);
            player->MoveReport().SetAllowed(true);
            // From the warp on the server's stops move the player again.
            player->Status().WorldState().SetServerControl(1);
            UpdateChaosAura(false);
            CDebugLog::GetInstance()->ShowLog(0, "zone warp (%f,%f,%f)", target.x, target.y, target.z);
        }
        // Stands outside the player check, so the map is refreshed even when the player has gone.
        RefreshZoneMap();
    };
}

void PlayScene::DirectPortalWarp(int32_t portalId, StepCallback warp)
{
    // The warp is not run here but moved into the snapshot manager together with the portal id, so
    // this function must not use it afterwards.
    ContentsSnapshot::GetInstance().StartPortalDirecting(portalId, std::move(warp));
}

PlayScene::StepCallback PlayScene::MakeMazePortalWarpJob(const hkvVec3& target, float direction, int32_t portalId)
{
    return [this, target, direction, portalId]
    {
        // May be null for the whole job. The streaming, the report and the script call still
        // happen then; only the player's own steps are skipped.
        CMyPlayer* player = CObjectMng::FindMyPlayer();
        WorldResourceHandler& zones = WorldResourceHandler::GetInstance();
        if (zones.IsPositionLoaded(target))
        {
            // Other players are warped along only if the target is already loaded; in the other
            // branch they are left where they are.
            WarpOtherPlayersAlong(target, direction);
        }
        else
        {
            // A target outside the loaded zones is reported; the player is moved all the same and the zone
            // is streamed in under it.
            const std::string name = player ? player->GetName() : std::string();
            // Built before the player is moved, so the zone id is the one the client is in when
            // the warp starts. It is 0 if there is neither a maze nor a district, and the name is
            // empty without a player.
            const std::string report =
                OS::Format("Player Relocate Failed Map : %d, Name : %s", CurrentZoneRowId(), name.c_str());
            // The report holds a player's name, so it is passed as an argument; as the format
            // string, a percent sign in it would be read as a format code.
            CDebugLog::GetInstance()->ShowLog(0, "%s", report.c_str());
            CPacketParser::ClientSocket().SendClientReport(2, report);
            // Comes before the move below, so the zone at the target has been asked for by the
            // time the player is put there.
            zones.StreamZoneAt(target);
        }
        if (player)
        {
            MoveLocalPlayerTo(*player, target, direction);
            player->MoveReport().SetAllowed(true);
            player->Status().WorldState().SetServerControl(1);
            RefreshZoneMap();
            UpdateChaosAura(false);
            // The compass has led the player through the portal it pointed at.
            CGameNavigatorManager& compass = CGameNavigatorManager::GetInstance();
            // The target is cleared only if its id is the portal just used. With the compass on
            // portal 12 and a warp through portal 15, it goes on pointing at 12.
            if (const VEventBox* aim = compass.GetTarget(); aim && aim->GetID() == portalId) compass.ClearTarget();
            CDebugLog::GetInstance()->ShowLog(0, "my zone warp (%f,%f,%f)", target.x, target.y, target.z);
        }
        GameScriptManager& scripts = GameScriptManager::GetInstance();
        // Scene scripts need not define this function, so it is looked up first. It runs after the
        // move, so a script that asks for the player's position gets the new one.
        if (scripts.HasSceneFunction("OnPortalMove")) scripts.ExecuteSceneFunction("OnPortalMove", {portalId});
        // Written on every run, even when no player was there to be moved.
        CDebugLog::GetInstance()->ShowLog(1, "Warp Complete: The portal id is %d, Complete the warp portal in maze",
                                          portalId);
    };
}
