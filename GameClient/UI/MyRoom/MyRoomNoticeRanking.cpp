// The notice board's ranking tabs (this period with a trend mark per room, the last period without), the reward
// pop-up's list by rank range and the taking of the last period's reward.
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"

#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/MyRoomNoticePosts.h"
#include "GameClient/UI/MyRoom/RoomItemIcon.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <string>

namespace
{
constexpr uint16_t kBoardAllRanksText = 29091;
// RankTrend picks one of these four and the current period's rows send it to the movie as their
// last argument.
constexpr int32_t kBoardTrendKept = 1;
constexpr int32_t kBoardTrendRisen = 2;
constexpr int32_t kBoardTrendFallen = 3;
constexpr int32_t kBoardTrendNew = 4;

// The movie's members of one reward of a row: its text, icon, frame and id.
struct BoardRewardMembers
{
    // Each member holds the name under which SetBoardRewardMembers stores a value in the movie
    // object, not the value itself.
    const char* text;
    const char* icon;
    const char* grade;
    const char* id;
};
// The index is the reward's slot, 0 or 1. Texts start at txt1 because txt0 of the same object
// holds the rank range, while icons, frames and ids count from 0.
constexpr BoardRewardMembers kBoardRewardMembers[] = {{"txt1", "iconpath0", "gradepath0", "id0"},
                                           {"txt2", "iconpath1", "gradepath1", "id1"}};

std::u16string BoardRankRangeText(const tb_RoomRank_Reward& row)
{
    // Two zero bounds mean the row has no range and gets the fixed text. Otherwise both bounds are
    // written out, so 4 and 10 give "4-10", and a single rank 1 stored as 1 and 1 gives "1-1".
    if (row.f2_3[0] == 0 && row.f2_3[1] == 0) return GetUIString(kBoardAllRanksText);
    return DecimalText(row.f2_3[0]) + u"-" + DecimalText(row.f2_3[1]);
}

// A reward without its item rows keeps its texts empty; its id is the row's either way.
void SetBoardRewardMembers(VScaleformValue& entry, const tb_RoomRank_Reward& row, size_t reward)
{
    // The slot indexes the item ids in f4_5, the amounts in f6_7 and the member names alike, so it
    // must be 0 or 1.
    const uint32_t itemId = row.f4_5[reward];
    const BoardRewardMembers& members = kBoardRewardMembers[reward];
    RoomItemIcon icon;
    // Find resets the icon before it looks anything up, so after a failure the two paths below are
    // empty strings and can still be sent.
    const bool found = RoomItemIcon::Find(itemId, icon);
    // The amount follows the name, so an item called Lamp with an amount of 3 reads "Lamp X 3".
    entry.SetMember(members.text, VScaleformValue(found ? icon.name + u" X " + DecimalText(row.f6_7[reward])
                                                        : std::u16string()));
    entry.SetMember(members.icon, VScaleformValue(icon.iconPath));
    entry.SetMember(members.grade, VScaleformValue(icon.gradePath));
    // A double holds every 32-bit id exactly, so large ids reach the movie unchanged.
    entry.SetMember(members.id, VScaleformValue(static_cast<double>(itemId)));
}

void OpenBoardRankPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, [](int32_t) { return true; });
}
} // namespace

int32_t MyRoomNoticeDialog_cl::RankTrend(int32_t rank, int32_t previousRank)
{
    // A smaller rank is the better one. Previous rank 0 means there was none and has to be tested
    // first, or rank 3 after 0 would count as fallen. Rank 3 after 5 gives 2 (risen), 5 after 3
    // gives 3 (fallen), and 4 after 4 gives 1 (kept).
    if (previousRank == 0) return kBoardTrendNew;
    if (rank < previousRank) return kBoardTrendRisen;
    return rank > previousRank ? kBoardTrendFallen : kBoardTrendKept;
}

// The rank is passed beside the line because the two tabs read it from different fields: Rank for
// the current period, PreviousRank for the last one. Name, score and rank value come from the line
// in both cases.
void MyRoomNoticeDialog_cl::ShowMyRank(const STMyRoomRankLine& line, int32_t rank) const
{
    InvokeRoot("SetMyroomBoardMyRank",
               VScaleformValueArg{VScaleformValue(rank), VScaleformValue(line.name),
                                  VScaleformValue(MyRoomNoticePosts::Score(line)),
                                  VScaleformValue(MyRoomNoticePosts::RankValue(line))});
}

void MyRoomNoticeDialog_cl::RefreshCurrentRanking()
{
    const CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    const STMyRoomRankLine& mine = board.GetMyFirstRank();
    ShowMyRank(mine, MyRoomNoticePosts::Rank(mine));
    // The rows follow in one call each, so the list is emptied once before the loop. With an empty
    // ranking this call is all the list gets.
    InvokeRoot("ClearMyroomBoardRankList");
    const std::vector<STMyRoomRankLine>& lines = board.GetFirstRanking();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const STMyRoomRankLine& line = lines[i];
        const uint32_t owner = MyRoomNoticePosts::RankOwner(line);
        // The arguments go by position: row index, rank, name, score, favourite mark, owner id and
        // trend. The owner is cast to signed for the favourite lookup but sent to the movie as the
        // unsigned number, so an id above 2147483647 does not turn negative there.
        InvokeRoot("SetMyroomBoardRankList",
                   VScaleformValueArg{VScaleformValue(static_cast<double>(i)),
                                      VScaleformValue(MyRoomNoticePosts::Rank(line)), VScaleformValue(line.name),
                                      VScaleformValue(MyRoomNoticePosts::Score(line)),
                                      VScaleformValue(board.IsFavorite(static_cast<int32_t>(owner))),
                                      VScaleformValue(static_cast<double>(owner)),
                                      VScaleformValue(RankTrend(MyRoomNoticePosts::Rank(line),
                                                                MyRoomNoticePosts::PreviousRank(line)))});
    }
}

void MyRoomNoticeDialog_cl::RefreshPreviousRanking()
{
    const CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    const STMyRoomRankLine& mine = board.GetMySecondRank();
    // The last period's lines carry their place in the previous rank, so PreviousRank is read here
    // and in the rows below where the current tab reads Rank.
    ShowMyRank(mine, MyRoomNoticePosts::PreviousRank(mine));
    InvokeRoot("ClearMyroomBoardRankList");
    const std::vector<STMyRoomRankLine>& lines = board.GetSecondRanking();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const STMyRoomRankLine& line = lines[i];
        const uint32_t owner = MyRoomNoticePosts::RankOwner(line);
        // The same movie function as for the current period, called with six arguments: the trend
        // is left off because this tab has no later rank to compare with.
        InvokeRoot("SetMyroomBoardRankList",
                   VScaleformValueArg{VScaleformValue(static_cast<double>(i)),
                                      VScaleformValue(MyRoomNoticePosts::PreviousRank(line)),
                                      VScaleformValue(line.name), VScaleformValue(MyRoomNoticePosts::Score(line)),
                                      VScaleformValue(board.IsFavorite(static_cast<int32_t>(owner))),
                                      VScaleformValue(static_cast<double>(owner))});
    }
}

void MyRoomNoticeDialog_cl::OnOpenMyroomBoardRewardPopup(const VOnExternalInterfaceCall&)
{
    if (!m_rewardListSent) SetRankRewardList();
}

// Built once per dialog: without the panel's movie nothing is sent and the next opening of the pop-up tries again.
void MyRoomNoticeDialog_cl::SetRankRewardList()
{
    InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    GameTableManager* tables = GameTableManager::GetInstance();
    VScaleformValue list;
    if (!movie || !tables || !HasMovieValue(kRootClip) || !movie->CreateArray(list)) return;
    // Set before the rows are read, so a table without rows also counts as sent: the movie gets an
    // empty list and later openings skip the work.
    m_rewardListSent = true;
    uint32_t position = 0;
    for (const tb_RoomRank_Reward& row : tables->GetTable<tb_RoomRank_Reward>())
    {
        VScaleformValue entry;
        // A row whose object can't be created is skipped without advancing the position, so the
        // array has no gaps.
        if (!movie->CreateObject(entry)) continue;
        entry.SetMember("txt0", VScaleformValue(BoardRankRangeText(row)));
        SetBoardRewardMembers(entry, row, 0);
        SetBoardRewardMembers(entry, row, 1);
        list.SetElement(position++, entry);
    }
    InvokeRoot("SetMyroomBoardRankRewardList", VScaleformValueArg{list});
}

// Only a taken reward and an unranked player are refused here; every other refusal is the server's.
void MyRoomNoticeDialog_cl::OnClickMyroomBoardTakeReward(const VOnExternalInterfaceCall&)
{
    // The reward belongs to the last period, so the player's line of that ranking decides. The
    // taken mark is tested before the rank, so a line that has the mark and also rank 0 reports
    // the reward as taken. The request carries no arguments: neither rank nor reward is told to
    // the server.
    const STMyRoomRankLine& mine = CMyRoomNoticeManager::GetInstance().GetMySecondRank();
    if (MyRoomNoticePosts::RewardTaken(mine))
        OpenBoardRankPopup(kRewardTakenPopup);
    else if (MyRoomNoticePosts::PreviousRank(mine) == 0)
        OpenBoardRankPopup(kNotRankedPopup);
    else
        CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_RANK_REWARD();
}
