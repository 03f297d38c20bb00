// The ranking window's reward pop-up: the rewards of the selected ranking by rank range, the player's own reward
// line, the item tooltips on hover, and taking the previous season's operation reward.
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"

#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// A caption member of the pop-up with its two text ids. Equal ids mean that the caption is the
// same on every page.
struct RewardPopupText
{
    const char* member;
    uint16_t operationText;
    // Applies to whichever page is open other than the operation page.
    uint16_t otherText;
};

// The pop-up's captions; three of them name the operation's season reward on the operation page.
constexpr RewardPopupText kRewardPopupTexts[] = {
    {"txt0.text", 60120, 60120}, {"txt1.text", 60110, 60110}, {"txt4.text", 60554, 60554},
    {"txt2.text", 60568, 60121}, {"txt3.text", 60569, 60122}, {"txt5.text", 60555, 60101},
};

// One reward row as the pop-up and the player's own line show it.
struct RewardRowTexts
{
    // Either the reward's own label, a single rank or a range, as RankRangeText decides.
    std::u16string rank;
    std::u16string item1;
    // Stays empty, together with icon2 and grade2, when the reward has no second item.
    std::u16string item2;
    std::u16string icon1;
    std::u16string grade1;
    std::u16string icon2;
    std::u16string grade2;
};

// Prefers the reward's label. Without one, or when its text is missing, it falls back to numbers:
// ranks 1 to 1 give "1", ranks 4 to 10 give "4-10".
std::u16string RankRangeText(const CasualRaidReward& reward)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    if (reward.labelTextId != 0)
        if (const tb_UI_String* label = tables->FindUIString(reward.labelTextId)) return std::u16string(label->text);
    if (reward.rankFrom == reward.rankTo) return DecimalText(reward.rankFrom);
    return FormatText(u"{0}-{1}", {DecimalText(reward.rankFrom), DecimalText(reward.rankTo)});
}

// A count of 3 gives the name followed by " * 3"; counts of 0 and 1 give the name alone.
std::u16string ItemCountText(const std::u16string& name, uint8_t count)
{
    return count > 1 ? name + u" * " + DecimalText(count) : name;
}

// The item's icon and grade frame; both empty when its item or item-script row is missing.
void ItemPaths(uint32_t itemId, std::u16string& icon, std::u16string& grade)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables->GetItem(itemId);
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    // Both outputs are left untouched here, so the caller has to pass in empty strings for them to
    // come out empty.
    if (!script) return;
    // The script row holds the icon's name without its extension.
    icon = std::u16string(script->iconName) + u".png";
    grade = GetSlotMaskIconPath(item->grade);
}

// Gathers the displayable texts of a reward once, so that the pop-up's row and the player's own
// line are filled from the same values.
RewardRowTexts TextsOf(const CasualRaidReward& reward)
{
    RewardRowTexts texts;
    texts.rank = RankRangeText(reward);
    texts.item1 = ItemCountText(reward.itemName1, reward.itemCount1);
    ItemPaths(reward.itemId1, texts.icon1, texts.grade1);
    // Whether there is a second item is decided by its name, not by its id.
    if (!reward.itemName2.empty())
    {
        texts.item2 = ItemCountText(reward.itemName2, reward.itemCount2);
        ItemPaths(reward.itemId2, texts.icon2, texts.grade2);
    }
    return texts;
}

// The socket belongs to the packet parser and is borrowed for the call, not stored here.
CQMSocket& RewardSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}
} // namespace

// The operation page lists the reward group of the season the stored ranking is of; the other pages the group of
// the board's first row.
std::vector<const CasualRaidReward*> RankingListDialog_cl::ListedRewards(const CasualRaidRanking& board,
                                                                         int32_t rankingId, int32_t& myRank) const
{
    // Stays 0 on the operation page when the ranking or the operation's row is missing; the filter
    // below then keeps only rewards whose value is 0.
    int64_t group = 0;
    // Reset first, so the caller gets 0 when no ranking is found.
    myRank = 0;
    if (m_currentPage == kOperationPage)
    {
        const OperationRankingInfo* ranking =
            CRankingManager::GetInstance().FindOperationRanking(static_cast<uint32_t>(rankingId));
        const tb_Operation_Info* operation =
            ranking ? GameTableManager::GetInstance()->GetOperationInfo(static_cast<uint32_t>(rankingId)) : nullptr;
        if (ranking) myRank = ranking->myRank.rank;
        // A season other than 0 selects the first reward group, season 0 the second.
        if (operation) group = operation->rewardGroups[ranking->season != 0 ? 0 : 1];
    }
    else
    {
        // The first row's value names the group. A board without rewards gives 0, and the result
        // is empty in that case anyway.
        group = board.rewards.empty() ? 0 : board.rewards.front().value;
        myRank = board.ownRank;
    }
    // Holds pointers into the board's own rewards, in the board's order. They are valid only while
    // that container is unchanged, so the list is rebuilt for each use instead of being kept.
    std::vector<const CasualRaidReward*> listed;
    for (const CasualRaidReward& reward : board.rewards)
        if (reward.value == group) listed.push_back(&reward);
    return listed;
}

// Fills the pop-up for a ranking id: the player's line is cleared, the rows are built and the
// matching one is copied to the player's line, then the list and the captions are set.
void RankingListDialog_cl::UpdateRewardInfo(int32_t rankingId)
{
    VScaleformValue popup;
    VScaleformValue list;
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    if (!GetMovieValue(kRootClip).GetMember("RaidPopup", popup) || !popup.GetMember("RewardList", list) || !movie)
        return;
    // The rewards come from the casual raid board stored under this id on the operation page as
    // well; only the choice of group differs there.
    const CasualRaidRanking* board = CRankingManager::GetInstance().FindCasualRaidRanking(rankingId);
    if (!board)
    {
        CDebugLog::GetInstance()->ShowLog(2, "UpdateRewardInfo error invalide data");
        return;
    }
    int32_t myRank = 0;
    const std::vector<const CasualRaidReward*> rewards = ListedRewards(*board, rankingId, myRank);
    // Empties the own line first, because a player whose rank lies in no listed range gets no
    // other call and would keep the line of the ranking shown before.
    SetMyRewardInfo({}, {}, {}, {}, {}, {}, {}, 0);
    VScaleformValue rows;
    if (!movie->CreateArray(rows)) return;
    for (size_t index = 0; index < rewards.size(); ++index)
    {
        const CasualRaidReward& reward = *rewards[index];
        const RewardRowTexts texts = TextsOf(reward);
        VScaleformValue row;
        movie->CreateObject(row);
        row.SetMember("txt0", VScaleformValue(texts.rank));
        row.SetMember("txt1", VScaleformValue(texts.item1));
        row.SetMember("txt2", VScaleformValue(texts.item2));
        // The movie numbers the icons from 0 and the texts from 1, so the first item uses "txt1"
        // with "iconpath0" and the second "txt2" with "iconpath1".
        row.SetMember("iconpath0", VScaleformValue(texts.icon1));
        row.SetMember("gradepath0", VScaleformValue(texts.grade1));
        row.SetMember("iconpath1", VScaleformValue(texts.icon2));
        row.SetMember("gradepath1", VScaleformValue(texts.grade2));
        // Pushed in the order of the reward list, so the index is also the row number that
        // overRankRewardItem looks up.
        rows.PushBack(row);
        // A later row whose range holds the rank overrides an earlier one.
        if (myRank >= reward.rankFrom && myRank <= reward.rankTo)
            SetMyRewardInfo(texts.rank, texts.item1, texts.item2, texts.icon1, texts.grade1, texts.icon2, texts.grade2,
                            static_cast<int32_t>(index));
    }
    if (!ShowRows(list, rows, "UpdateRewardInfo error setmember dataprovider")) return;
    list.Apply("validateNow");
    SetRewardPopupTexts(popup);
}

// Set at every update because the wording depends on the current page: "txt2" takes 60568 on the
// operation page and 60121 elsewhere. A missing text leaves the member as it was.
void RankingListDialog_cl::SetRewardPopupTexts(const VScaleformValue& popup) const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const bool operationPage = m_currentPage == kOperationPage;
    for (const RewardPopupText& text : kRewardPopupTexts)
        if (const tb_UI_String* row = tables->FindUIString(operationPage ? text.operationText : text.otherText))
            popup.SetMember(text.member, VScaleformValue(std::u16string(row->text)));
}

void RankingListDialog_cl::SetMyRewardInfo(const std::u16string& rankText, const std::u16string& item1Text,
                                           const std::u16string& item2Text, const std::u16string& item1Icon,
                                           const std::u16string& item1Grade, const std::u16string& item2Icon,
                                           const std::u16string& item2Grade, int32_t row) const
{
    // The arguments are positional, so their order has to match the parameters of the movie's
    // function.
    InvokeRoot("SetMyRewardInfo",
               VScaleformValueArg{rankText, item1Text, item2Text, item1Icon, item1Grade, item2Icon, item2Grade, row});
}

// Changes the button and the reward alarm together, the same pair that UpdateOperationRankingInfo
// sets from the player's flag.
void RankingListDialog_cl::SetTakeRewardEnabled(bool enabled)
{
    GetMovieValue(kRootClip).SetMember("OperationPage.btnTakeReward.enabled", VScaleformValue(enabled));
    InvokeRoot("SetVisibleRewardAlarm", VScaleformValueArg{enabled});
}

// Rebuilds the content each time the pop-up opens, for whichever ranking is selected at that
// moment.
void RankingListDialog_cl::OnOpenRankingRewardPopup(const VOnExternalInterfaceCall&)
{
    UpdateRewardInfo(m_selectedId);
}

// Expects two arguments from the movie: the row, then the item within it.
void RankingListDialog_cl::OnOverRankRewardItem(const VOnExternalInterfaceCall& call)
{
    overRankRewardItem(call.m_pArgs[0].GetInt(), call.m_pArgs[1].GetInt());
}

// The row is the pop-up's row, counted as the pop-up lists them; item 0 is the row's first item, any other its
// second.
void RankingListDialog_cl::overRankRewardItem(int32_t row, int32_t item)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const CasualRaidRanking* board = CRankingManager::GetInstance().FindCasualRaidRanking(m_selectedId);
    if (!board)
    {
        CDebugLog::GetInstance()->ShowLog(2, "overRankRewardItem error invalide data");
        return;
    }
    int32_t myRank = 0;
    // Uses the same filter as the pop-up, so row numbers agree with what is displayed. The rank is
    // not needed here; the variable only satisfies the out parameter.
    const std::vector<const CasualRaidReward*> rewards = ListedRewards(*board, m_selectedId, myRank);
    // The negative test comes first because a negative row cast to size_t would turn into a huge
    // number.
    if (row < 0 || static_cast<size_t>(row) >= rewards.size())
    {
        CDebugLog::GetInstance()->ShowLog(2, "overRankRewardItem invalid row(%d)", row);
        return;
    }
    // Closed before the remaining checks, so the previous item's tooltip goes away even when a
    // drag is under way or the new item has no table row.
    CloseToolTip();
    if (panel->Icons().IsDraggingIcon()) return;
    const CasualRaidReward& reward = *rewards[static_cast<size_t>(row)];
    const tb_Item* itemRow = GameTableManager::GetInstance()->GetItem(item == 0 ? reward.itemId1 : reward.itemId2);
    if (!itemRow) return;
    // Adds the pointer-over bit and keeps the other flags as they are.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    OpenToolTip(*itemRow, nullptr, nullptr, nullptr, nullptr, 0);
}

// The server decides whether the reward can be taken; its answer disables the button when it gave it.
void RankingListDialog_cl::OnClickRankingTakeReward(const VOnExternalInterfaceCall&)
{
    // Sends the character id, the selected ranking's id and 1 for the previous season or 0 for the
    // current one, in that order. Nothing in the window changes at this point.
    RewardSocket().send_eSUB_CMD_MODE_MAZE_RANKING_REWARD(
        STThreeIntInfo{{static_cast<int32_t>(m_myCharacterId), m_selectedId,
                        CRankingManager::GetInstance().IsPreviousSeason() ? 1 : 0}});
}
