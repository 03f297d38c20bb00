/*
 * Answers the questions an entrance asks before it lets the player or the party in, and opens the
 * boxes that explain a refusal. What depends on the play scene or the server clock goes through
 * one set of callbacks, installed with SetPlaySceneQueries; until then each query gives its
 * neutral answer (false, 0 or an empty progress). The rest is read directly from the party, the
 * local player and the game tables. Apart from those callbacks nothing is kept here, so the
 * answers follow the current state at every call.
 */
#include "GameClient/UI/Dungeon/EntranceRules.h"

#include <array>
#include <utility>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kEntranceOfflineTail = 55040;
constexpr uint16_t kEntranceOtherMapTail = 55041;
constexpr uint16_t kEntranceOtherChannelTail = 55047;
constexpr uint16_t kEntranceLeaveArenaPopup = 29102;
constexpr uint8_t kEntranceItemReward = 1;
constexpr uint8_t kEntranceQuestReward = 2;
// The message text's buffer.
constexpr size_t kEntranceRefusalLength = 512;
constexpr size_t kEntranceMostNames = 3;

// Joins one to three names with ", " and appends the tail text, cut to the buffer's length. No
// names, a fourth name, missing tables or a missing tail text give an empty string, so a caller
// gets either the whole sentence or nothing.
std::u16string EntranceNamesWithTail(const std::vector<std::u16string>& names, uint16_t tailId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    if (names.empty() || names.size() > kEntranceMostNames || !tables || !tables->FindUIString(tailId)) return {};
    std::u16string text = names[0];
    for (size_t i = 1; i < names.size(); ++i) text += u", " + names[i];
    return BoundedText(text + GetUIString(tailId), kEntranceRefusalLength);
}
} // namespace

namespace EntranceRules
{
namespace
{
PlaySceneQueries& EntranceQueries()
{
    // A function-local static is built at its first use, so the queries can be handed over from
    // start-up code whatever the order in which other globals are initialized.
    static PlaySceneQueries queries;
    return queries;
}
} // namespace

void SetPlaySceneQueries(PlaySceneQueries queries)
{
    EntranceQueries() = std::move(queries);
}

bool PlaySceneExists()
{
    return EntranceQueries().playSceneExists && EntranceQueries().playSceneExists();
}

bool IsNewMaze(int32_t mazeId)
{
    return EntranceQueries().isNewMaze && EntranceQueries().isNewMaze(mazeId);
}

int64_t ServerTime()
{
    // A result of 0 means that the time is unknown, so a caller comparing dates has to treat it
    // apart.
    return EntranceQueries().serverClock ? EntranceQueries().serverClock() : 0;
}

TowerProgress GetTowerProgress()
{
    return EntranceQueries().towerProgress ? EntranceQueries().towerProgress() : TowerProgress{};
}

const char* NavigationFunction(int32_t keyCode)
{
    for (const NavigationKey& key : kNavigationKeys)
        if (key.code == keyCode) return key.function;
    return nullptr;
}

int32_t ArgInt(const VOnExternalInterfaceCall& call, uint32_t index)
{
    return static_cast<int32_t>(call.Arg(index).GetNumber());
}

void OpenPopup(uint16_t popupId, const char16_t* text)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr, text);
}

int32_t LocalFpTotal()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return 0;
    const LocalPlayerFpValues& fp = player->Status().Fp();
    return fp.GetBase() + fp.GetBonus() + fp.GetBooster();
}

std::u16string LevelText(int32_t level)
{
    return u"Lv." + DecimalText(level);
}

bool IsCleared(int32_t groupKey, int32_t mazeId)
{
    return EntranceQueries().isCleared && EntranceQueries().isCleared(groupKey, mazeId);
}

bool IsUnlocked(const tb_Maze_Info& maze)
{
    const uint32_t prerequisite = maze.PrerequisiteMazeId();
    if (prerequisite == 0) return true;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Maze_Info* before = tables ? tables->GetMazeInfo(static_cast<uint16_t>(prerequisite)) : nullptr;
    // The clear record is looked up under the prerequisite's own clear group, not under the group
    // of the maze being asked about. A prerequisite id without a table row keeps the maze locked.
    return before && IsCleared(before->ClearGroup(), static_cast<int32_t>(prerequisite));
}

// Each member lands in at most one group, tested in the order offline, other map, other channel,
// and the first group with a name decides the text. With A offline and B on another map, only A is
// named. Four offline members give an engaged optional holding an empty string, which still is a
// refusal: callers must test has_value, not the text.
std::optional<std::u16string> PartyWhereaboutsRefusal()
{
    const CParty& party = CParty::GetInstance();
    const int32_t currentMap = WorldResourceHandler::GetInstance().m_currentWorldId;
    const int32_t currentChannel = CPacketParser::GetInstance().GetSocket().GetChannel();
    std::array<std::vector<std::u16string>, 3> groups;
    for (size_t i = 0; i < party.GetMemberCount(); ++i)
    {
        const SPartyInfo* member = party.GetMember(i);
        if (!member) continue;
        // Tested first, so that the map and channel of a member who is offline are not looked at.
        if (!member->login)
            groups[0].push_back(member->name);
        else if (member->mapId != currentMap)
            groups[1].push_back(member->name);
        else if (member->channel != currentChannel)
            groups[2].push_back(member->name);
    }
    constexpr uint16_t kTails[] = {kEntranceOfflineTail, kEntranceOtherMapTail, kEntranceOtherChannelTail};
    for (size_t g = 0; g < groups.size(); ++g)
        if (!groups[g].empty()) return EntranceNamesWithTail(groups[g], kTails[g]);
    return std::nullopt;
}

void ShowEntranceError(const std::u16string& text)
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

uint32_t StepRewardItemId(const tb_DS_Point& row, int32_t step)
{
    // The same index reads rewardIds and rewardKinds, so a step past the row has to stop here.
    if (step < 0 || step >= static_cast<int32_t>(row.rewardIds.size())) return 0;
    const auto at = static_cast<size_t>(step);
    const uint32_t reward = row.rewardIds[at];
    if (reward == 0) return 0;
    if (row.rewardKinds[at] == kEntranceItemReward) return reward;
    if (row.rewardKinds[at] != kEntranceQuestReward) return 0;
    const tb_Quest_Reward* perClass = GameTableManager::GetInstance()->FindQuestReward(static_cast<uint16_t>(reward));
    // Class ids start at 1 and the array at 0: class 3 takes classItemIds[2]. An id below 1 or
    // past the array gives no item.
    const int32_t classId = LocalPlayerView::ClassId();
    if (!perClass || classId < 1 || classId > static_cast<int32_t>(perClass->classItemIds.size())) return 0;
    return perClass->classItemIds[static_cast<size_t>(classId - 1)];
}

// False covers both no running matching and no message box, and the caller then goes on by itself.
// After true the caller has to wait: declined runs from the box's callback, and not at all if the
// player chooses to leave the matching. The callback is moved into the lambda because the box
// outlives this call.
bool AskLeaveArenaMatching(MessageBoxCallback declined)
{
    if (BattleArenaMatchState::GetInstance().GetMatchingPhase() == BattleArenaMatchState::kPhaseNone) return false;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return false;
    box->OpenPopup(kEntranceLeaveArenaPopup, kEntranceLeaveArenaPopup,
                   [declined = std::move(declined)](int32_t button)
                   {
                       if (button == 0)
                           CPacketParser::ClientSocket().send_eSUB_CMD_MODE_MAZE_MATCHING_EXIT();
                       else if (declined)
                           declined(button);
                       return true;
                   });
    return true;
}

// iconPath and grade are written only when both the item and its script row exist, so on false
// they keep what the caller had in them. A found item also proves that tables is not null for the
// script lookup.
bool ItemIcon(uint32_t itemId, std::u16string& iconPath, uint8_t& grade)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables && itemId > 0 ? tables->GetItem(itemId) : nullptr;
    const tb_item_script* script = item ? tables->Find<tb_item_script>(item->Item_Script_ID) : nullptr;
    if (!script) return false;
    iconPath = script->iconName + u".png";
    grade = item->grade;
    return true;
}
} // namespace EntranceRules
