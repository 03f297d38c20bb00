/*
 * Fills the arena lobby from the game tables and turns its three movie callbacks into table
 * lookups and server requests. Opening rebuilds the list, and the matchable row also drives the
 * match button and the schedule line. The callbacks pass an arena id, which leads to the arena row
 * and from there to its maze row (entries, FP) or its operation row (texts, rewards). Selecting
 * only redraws, ranking sends its request at once, and matching sends one only after its checks
 * and a confirmed pop-up. The dialog keeps no selection of its own, so each click must bring the
 * id with it.
 */
#include "GameClient/UI/Dungeon/BattleArenaDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <array>

namespace
{
// The order is the argument order of the movie's SetText, so moving an id moves its text to
// another argument.
constexpr std::array<uint16_t, 7> kLobbyTexts = {10014, 60514, 60510, 60511, 60512, 60548, 60579};
constexpr uint16_t kLobbyEnterCondition = 60570;
constexpr uint16_t kLobbyRewardPlace = 60513;
// Outside every maze the zone's maze kind is 14.
constexpr uint8_t kLobbyNoMazeKind = 14;
// The operation row's eight ranking rewards stand just before its third text.
constexpr size_t kLobbyRewardPlaces = 8;
// Place 0 reads f18_33[8] and place 7 reads f18_33[15].
constexpr size_t kLobbyFirstReward = 8;

// Field f5 of the arena row is the key of its maze. Callers must handle null: the list then shows
// 0 for FP and entry limit, and the match button skips its entry and FP checks.
const tb_Maze_Info* ArenaMaze(const tb_Battle_Arena_Info& arena)
{
    return GameTableManager::GetInstance()->GetMazeInfo(arena.f5);
}

int32_t ArenaEntries(const tb_Battle_Arena_Info& arena)
{
    return CSharePointManager::GetInstance().GetEnterMazeCount(static_cast<int16_t>(arena.f5));
}

// The default answer for pop-ups that only inform: it accepts any button and does nothing else.
bool LobbyBoxCloses(int32_t)
{
    return true;
}

// Without a message box nothing opens and the callback is dropped, so a confirmation that cannot
// be shown never sends its request.
void OpenLobbyPopup(uint16_t popupId, MessageBoxCallback callback = LobbyBoxCloses)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, std::move(callback));
}
} // namespace

const MovieCallbackRows<BattleArenaDialog_cl> BattleArenaDialog_cl::kCallbacks = {
    {"onSelectBattleArena", 1, &BattleArenaDialog_cl::OnSelect},
    {"onClickBattleMatch", 1, &BattleArenaDialog_cl::OnMatch},
    {"onClickBattleRanking", 1, &BattleArenaDialog_cl::OnRanking},
};

void BattleArenaDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    // The string_view makes this a comparison of characters; comparing the two pointers would not
    // tell whether the names are equal. The texts wait for this moment because they are sent to
    // the root clip.
    if (std::string_view(name) == kRootClip) SetText();
}

void BattleArenaDialog_cl::ProcessToggleReservation()
{
    CDebugLog::GetInstance()->ShowLog(0, "BattleArenaDialog_cl::ProcessToggleReservation()");
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
}

void BattleArenaDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The list is rebuilt on each opening, so the entry counts are those of this moment.
    SetBattleArenaList();
}

void BattleArenaDialog_cl::SetText() const
{
    VScaleformValueArg args(static_cast<uint32_t>(kLobbyTexts.size()));
    for (size_t i = 0; i < kLobbyTexts.size(); ++i)
        args.Set(static_cast<uint32_t>(i), VScaleformValue(GetUIString(kLobbyTexts[i])));
    InvokeRoot("SetText", args);
}

void BattleArenaDialog_cl::SetBattleArenaList()
{
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue contents;
    // The row objects and their array are created by the movie itself, so without it there is
    // nothing to build. The play scene is required as well.
    if (!movie || !EntranceRules::PlaySceneExists() || !movie->CreateArray(contents)) return;
    const BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    for (const tb_Battle_Arena_Info& row : GameTableManager::GetInstance()->GetTable<tb_Battle_Arena_Info>())
    {
        const tb_Maze_Info* maze = ArenaMaze(row);
        // Field f3 is the content type; only kArenaContent can be queued for, and
        // OnClickBattleMatch tests the same field again.
        const bool matchable = row.f3 == BattleArenaMatchState::kArenaContent;
        VScaleformValue content;
        // Leaving here skips the final call, so the movie never receives a half-built list.
        if (!movie->CreateObject(content)) return;
        content.SetMember("nType", VScaleformValue(static_cast<int32_t>(row.f3)));
        content.SetMember("sContentsName", VScaleformValue(GetUIString(static_cast<uint16_t>(row.f2))));
        content.SetMember("nFP", VScaleformValue(maze ? static_cast<int32_t>(maze->RequiredFp()) : 0));
        content.SetMember("nRemainEnter", VScaleformValue(ArenaEntries(row)));
        content.SetMember("nMaxEnter", VScaleformValue(maze ? static_cast<int32_t>(maze->EntryLimit()) : 0));
        content.SetMember("bHottime", VScaleformValue(false));
        content.SetMember("id", VScaleformValue(static_cast<int32_t>(row.id)));
        content.SetMember("sEnterCondition",
                          VScaleformValue(matchable ? GetUIString(kLobbyEnterCondition) : std::u16string()));
        contents.PushBack(content);
        // Rows of other types are only listed. The button and the schedule belong to the lobby as
        // a whole, so if several rows were matchable, the last one's calls would stand.
        if (!matchable) continue;
        std::u16string schedule;
        arena.GetScheduleText(BattleArenaMatchState::kArenaContent, schedule);
        SetEnabledMatchBtn(arena.IsMatchingAvailable(BattleArenaMatchState::kArenaContent));
        SetBattleArenaInfoMessageText(schedule);
    }
    InvokeRoot("SetBattleArenaList", VScaleformValueArg{contents});
}

// Follows the id to the arena row and then to its operation row. If either is missing nothing is
// sent, and the movie is left as it was.
void BattleArenaDialog_cl::SetBattleArenaInfo(int32_t arenaId)
{
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Battle_Arena_Info* arena = tables->GetBattleArenaInfo(static_cast<uint16_t>(arenaId));
    const tb_Operation_Info* operation = arena ? tables->GetOperationInfo(arena->operationInfoId) : nullptr;
    VScaleformValue rewards;
    if (!movie || !operation || !movie->CreateArray(rewards)) return;
    for (size_t place = 0; place < kLobbyRewardPlaces; ++place)
    {
        VScaleformValue reward;
        if (!movie->CreateObject(reward)) return;
        // Places are counted from 0 here and shown from 1, so place 0 gets the text for rank 1.
        reward.SetMember("sRewardTarget",
                         VScaleformValue(FormatUIString(kLobbyRewardPlace, {DecimalText(static_cast<int64_t>(place + 1))})));
        reward.SetMember("nRewardValue", VScaleformValue(operation->f18_33[kLobbyFirstReward + place]));
        rewards.PushBack(reward);
    }
    InvokeRoot("SetBattleArenaInfo", VScaleformValueArg{VScaleformValue(GetUIString(operation->textIds[0])),
                                                        VScaleformValue(GetUIString(operation->textIds[1])),
                                                        VScaleformValue(GetUIString(operation->f34_36[0])), rewards});
}

void BattleArenaDialog_cl::SetEnabledMatchBtn(bool enabled)
{
    InvokeRoot("SetEnabledMatchBtn", VScaleformValueArg{enabled});
}

void BattleArenaDialog_cl::SetBattleArenaInfoMessageText(const std::u16string& text)
{
    InvokeRoot("SetBattleArenaInfoMessageText", VScaleformValueArg{VScaleformValue(text)});
}

// Refuses at the first failed check, so the player sees one pop-up per click. The order of the
// checks decides which reason is shown when several apply.
void BattleArenaDialog_cl::OnClickBattleMatch(int32_t arenaId)
{
    const tb_Battle_Arena_Info* arena =
        GameTableManager::GetInstance()->GetBattleArenaInfo(static_cast<uint16_t>(arenaId));
    if (!arena || arena->f3 != BattleArenaMatchState::kArenaContent) return;
    const tb_Maze_Info* maze = ArenaMaze(*arena);
    // Reaching the limit already refuses: with a limit of 3, two used entries pass and three do
    // not. Without a maze row this check is skipped.
    if (maze && ArenaEntries(*arena) >= maze->EntryLimit())
    {
        OpenLobbyPopup(kEntriesUsedPopup);
        return;
    }
    // Level and FP are checked only when the local player's object exists; the zone check below
    // runs either way.
    if (const CMyPlayer* player = CObjectMng::FindMyPlayer())
    {
        // Level 54 is refused, level 55 passes.
        if (player->GetLevel() < kLowestMatchLevel)
        {
            OpenLobbyPopup(kLevelTooLowPopup);
            return;
        }
        // Having exactly the required FP is enough.
        if (maze && maze->RequiredFp() > EntranceRules::LocalFpTotal())
        {
            OpenLobbyPopup(kFpTooLowPopup, nullptr);
            return;
        }
    }
    if (WorldResourceHandler::GetInstance().GetMazeKind() != kLobbyNoMazeKind)
    {
        OpenLobbyPopup(kInMazePopup);
        return;
    }
    // Both numbers are copied into the callback, which runs after this method has returned, so it
    // does not depend on the local row pointer.
    const auto id = static_cast<int16_t>(arena->id);
    // Only the low 16 bits of the operation id are sent: 70000 would go out as 4464.
    const auto operation = static_cast<int16_t>(arena->operationInfoId & 0xFFFF);
    OpenLobbyPopup(kConfirmMatchPopup,
                   [id, operation](int32_t button)
                   {
                       // Button 0 is the confirmation; any other answer sends nothing.
                       if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_MODE_MAZE_MATCHING_ENTER(id, operation);
                       return true;
                   });
}

void BattleArenaDialog_cl::OnClickBattleRanking(int32_t arenaId)
{
    const tb_Battle_Arena_Info* arena =
        GameTableManager::GetInstance()->GetBattleArenaInfo(static_cast<uint16_t>(arenaId));
    if (!arena) return;
    CRankingManager& rankings = CRankingManager::GetInstance();
    // The clearing comes before the request, so it cannot wipe out the answer to it.
    rankings.ClearOperationRankings(true);
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The id falls back to 0 when the object manager or the local player is missing; the request
    // is still sent.
    const auto me = static_cast<int32_t>(objects && CObjectMng::FindMyPlayer() ? objects->GetMyPlayerID() : 0);
    CPacketParser::ClientSocket().send_eSUB_CMD_MODE_MAZE_RANKING_LIST(STIntPairFlagInfo{
        me, static_cast<int32_t>(arena->operationInfoId), static_cast<uint8_t>(rankings.IsPreviousSeason() ? 1 : 0)});
}

void BattleArenaDialog_cl::OnSelect(const VOnExternalInterfaceCall& call)
{
    SetBattleArenaInfo(EntranceRules::ArgInt(call, 0));
}

void BattleArenaDialog_cl::OnMatch(const VOnExternalInterfaceCall& call)
{
    OnClickBattleMatch(EntranceRules::ArgInt(call, 0));
}

void BattleArenaDialog_cl::OnRanking(const VOnExternalInterfaceCall& call)
{
    OnClickBattleRanking(EntranceRules::ArgInt(call, 0));
}
