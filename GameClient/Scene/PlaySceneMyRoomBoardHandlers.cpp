// The play scene's handlers of the personal room's flowerpots and of its notice board, favourites,
// recommendations and ranking (main 38). The flowerpots are CMyRoomMgr's; the board's data are
// CMyRoomNoticeManager's; the room menu's board counters follow the replies while the player is in a room.
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/MyRoom/CultivationDialog_cl.h"
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <string>

namespace
{
// The pop-up ids here serve twice in OpenRoomPopup, as the text to show and as the id of the box,
// so each message gets a box of its own.
constexpr uint16_t kPollenPlantedPopup = 34007;
constexpr uint16_t kPollenHelpedLine = 34025;
// These two are result codes, compared with the first value of the write reply and not shown
// themselves; the player sees kBoardWaitPopup or kBoardRefusedPopup for them.
constexpr int32_t kBoardWriteTooSoon = 58244;
constexpr int32_t kBoardWriteRefused = 58245;
constexpr uint16_t kBoardWaitPopup = 29093;
constexpr uint16_t kBoardRefusedPopup = 29094;
constexpr uint16_t kRankRewardPopup = 29098;
// A pollen row whose name text is missing is named so, as the pop-up has always shown it.
constexpr const char16_t* kUnknownPollenName = u"Unkwnon";

// The text goes in as an argument of "%s", so a percent sign in it is printed as it stands. The
// flowerpot handlers log after their record is read and applied, the board handlers before
// reading, so a board line in the log does not prove that the record was readable.
void LogBoardLine(const char* line)
{
    CDebugLog::GetInstance()->ShowLog(2, "%s", line);
}

// A pop-up whose box id is its own, closed by any of its buttons.
void OpenRoomPopup(uint16_t popupId, const char16_t* argument = nullptr)
{
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(popupId, popupId, [](int32_t) { return true; }, argument);
}

// The room menu's board shows while the player is in a personal room.
bool InRoomMaze()
{
    // This tells only that the player is in some personal room, not whose; ShowRoomPostCounters
    // compares the owner as well.
    return GameWorldManager::GetInstance().IsInMazeOfType(GameWorldManager::kMyRoomMazeType);
}

// Two lookups give the name: the pollen row, then the UI text that the row names. Without the
// tables or the row the result is empty; a row without its text gives kUnknownPollenName. The
// string is returned by value, so a caller must keep it in a variable while it uses c_str().
std::u16string PollenName(int32_t pollenId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Pollen* row = tables ? tables->FindPollen(static_cast<uint32_t>(pollenId)) : nullptr;
    if (!row) return u"";
    const tb_UI_String* text = tables->FindUIString(static_cast<uint16_t>(row->nameTextId));
    return text ? std::u16string(text->text) : std::u16string(kUnknownPollenName);
}

// A post of the room entered carries the room's counters: the menu board shows them, recommended by the player.
void ShowRoomPostCounters(const STMyRoomBoardPost& post)
{
    // The first post value must match the owner of the room entered, or another room's counters
    // would land on this menu. The third and fourth values are the recommendation and favourite
    // counts; the favourite mark is read back and passed on unchanged, because UpdateBoardInfo
    // takes all four together.
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    if (post.postValues[0] != rooms.GetOwnerId() || !InRoomMaze()) return;
    rooms.UpdateBoardInfo(post.postValues[2], post.postValues[3], true, rooms.IsFavorite());
}

// The cultivation window redraws its pot whether it is open or not.
void RefreshCultivation()
{
    if (CultivationDialog_cl* dialog = FindDialog<CultivationDialog_cl>()) dialog->Refresh();
}

// Used in place of RefreshCultivation when a pot has been emptied, by harvest or by cancelling;
// both callers reset the pot in CMyRoomMgr first.
void ResetCultivation()
{
    if (CultivationDialog_cl* dialog = FindDialog<CultivationDialog_cl>()) dialog->ResetCultivation();
}

// The notice board while it is open on the tab; null otherwise.
MyRoomNoticeDialog_cl* BoardOnTab(int32_t tab)
{
    // The open check comes first, so the tab is asked for only on a board that passed it. Callers
    // may use the result after a plain null test.
    MyRoomNoticeDialog_cl* board = FindDialog<MyRoomNoticeDialog_cl>();
    return IsOpenDialog(board) && board->GetTab() == tab ? board : nullptr;
}

// Whole minutes of the wait, at least one.
std::u16string WaitMinutes(int32_t seconds)
{
    // The division drops the remainder: 150 seconds give "2", while 59, 0 or a negative wait give
    // "1". The text holds only ASCII digits, so widening it character by character yields valid
    // UTF-16.
    const std::string minutes = std::to_string(std::max(seconds / 60, 1));
    return std::u16string(minutes.begin(), minutes.end());
}
} // namespace

// ---- flowerpots ----

void PlayScene::receive_eSUB_CMD_MYROOM_POLLEN_LOAD(XPacket& packet)
{
    STPollenList list;
    if (!ReadRecord(packet, list)) return;
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // The list replaces all the pots, so the old ones are cleared or a pot absent from it would
    // stay. This happens only after a successful read; an unreadable packet leaves the pots as
    // they were.
    rooms.ClearPollens();
    for (const STPollenInfo& pollen : list.pollens) rooms.UpdatePollen(pollen);
    LogBoardLine("receive_eSUB_CMD_MYROOM_POLLEN_LOAD");
}

// In the player's own room the planting is confirmed with the plant's name.
void PlayScene::receive_eSUB_CMD_MYROOM_POLLEN_ADD(XPacket& packet)
{
    STPollenInfo pollen;
    if (!ReadRecord(packet, pollen)) return;
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    rooms.UpdatePollen(pollen);
    if (rooms.IsMyRoom())
    {
        // The name is held in a local because the pop-up receives a pointer into it.
        const std::u16string name = PollenName(pollen.index);
        OpenRoomPopup(kPollenPlantedPopup, name.c_str());
    }
    LogBoardLine("receive_eSUB_CMD_MYROOM_POLLEN_ADD");
}

void PlayScene::receive_eSUB_CMD_MYROOM_POLLEN_CULTIVATION(XPacket& packet)
{
    STPollenCultivationInfo cultivation;
    if (!ReadRecord(packet, cultivation)) return;
    // Only the times arrive here, not a whole pollen record. They are stored before the window is
    // refreshed, so that it redraws with the new ones.
    CMyRoomMgr::GetInstance().SetPollenTimes(cultivation.values[0], cultivation.values[1], cultivation.values64);
    RefreshCultivation();
    LogBoardLine("receive_eSUB_CMD_MYROOM_POLLEN_CULTIVATION");
}

// The record is just the pot's number. What was gained is shown by
// receive_eSUB_CMD_MYROOM_POLLEN_HARVEST_RESULT, which leaves the pots alone.
void PlayScene::receive_eSUB_CMD_MYROOM_POLLEN_HARVEST(XPacket& packet)
{
    STIntResult pot;
    if (!ReadRecord(packet, pot)) return;
    CMyRoomMgr::GetInstance().ResetPollen(pot.value);
    ResetCultivation();
    LogBoardLine("receive_eSUB_CMD_MYROOM_POLLEN_HARVEST");
}

// A visitor's own help is told in the chat.
void PlayScene::receive_eSUB_CMD_MYROOM_POLLEN_HELP(XPacket& packet)
{
    STPollenHelpInfo help;
    if (!ReadRecord(packet, help)) return;
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    rooms.UpdatePollen(help.pollen);
    if (!rooms.IsMyRoom())
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            chat->AddSystemMessageArgs(kPollenHelpedLine, 0, nullptr);
    // The redraw is outside the visitor check, so the owner's window follows a visitor's help too.
    RefreshCultivation();
    LogBoardLine("receive_eSUB_CMD_MYROOM_POLLEN_HELP");
}

// Takes the same whole record as planting, but redraws the window instead of opening a pop-up.
void PlayScene::receive_eSUB_CMD_MYROOM_POLLEN_ITEM_USE(XPacket& packet)
{
    STPollenInfo pollen;
    if (!ReadRecord(packet, pollen)) return;
    CMyRoomMgr::GetInstance().UpdatePollen(pollen);
    RefreshCultivation();
    LogBoardLine("receive_eSUB_CMD_MYROOM_POLLEN_ITEM_USE");
}

void PlayScene::receive_eSUB_CMD_MYROOM_POLLEN_UPDATE(XPacket& packet)
{
    STPollenInfo pollen;
    if (!ReadRecord(packet, pollen)) return;
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // The same record goes to both of the manager's update calls, whoever owns the room entered,
    // and both run before the redraw.
    rooms.UpdateMyPollen(pollen);
    rooms.UpdatePollen(pollen);
    RefreshCultivation();
    LogBoardLine("receive_eSUB_CMD_MYROOM_POLLEN_UPDATE");
}

// Runs the same steps as a harvest: the pot is emptied, then the window is reset.
void PlayScene::receive_eSUB_CMD_MYROOM_POLLEN_CANCEL(XPacket& packet)
{
    STIntResult pot;
    if (!ReadRecord(packet, pot)) return;
    CMyRoomMgr::GetInstance().ResetPollen(pot.value);
    ResetCultivation();
    LogBoardLine("receive_eSUB_CMD_MYROOM_POLLEN_CANCEL");
}

void PlayScene::receive_eSUB_CMD_MYROOM_POLLEN_HARVEST_RESULT(XPacket& packet)
{
    STPollenHarvestResult result;
    if (!ReadRecord(packet, result)) return;
    // The result is handed straight to the window and kept nowhere else, so without the dialog it
    // is only logged.
    if (CultivationDialog_cl* dialog = FindDialog<CultivationDialog_cl>())
        dialog->ShowHarvestResult(result.itemId, result.count, result.kind);
    LogBoardLine("receive_eSUB_CMD_MYROOM_POLLEN_HARVEST_RESULT");
}

// ---- recommendation, favourites, board and ranking ----

void PlayScene::receive_eSUB_CMD_MYROOM_RECOMMEND(XPacket& packet)
{
    LogBoardLine("receive_eSUB_CMD_MYROOM_RECOMMEND");
    STTwoIntInfo reply;
    // A first value other than 0 ends the handler with the counters untouched. On 0 the second
    // value is the new recommendation count, and the player is marked as having recommended the
    // room.
    if (!ReadRecord(packet, reply) || reply.valueA != 0) return;
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    rooms.UpdateBoardInfo(reply.valueB, rooms.GetFavoriteCount(), true, rooms.IsFavorite());
}

// The second counter shows 0 after a favourite reply, as the room menu has always shown it.
void PlayScene::receive_eSUB_CMD_MYROOM_FAVORITE(XPacket& packet)
{
    LogBoardLine("receive_eSUB_CMD_MYROOM_FAVORITE");
    STMyRoomFavoriteInfo favorite;
    if (!ReadRecord(packet, favorite)) return;
    CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    // Flag 1 stores the whole record, flag 0 removes the entry by its first value; any other flag
    // leaves the list alone. The list changes before the tab is refreshed below.
    if (favorite.flag == 1)
        board.SetFavorite(&favorite);
    else if (favorite.flag == 0)
        board.RemoveFavorite(favorite.valueA);
    if (InRoomMaze())
    {
        CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
        // The recommendation count and the player's own recommendation are read back and passed in
        // again, since this reply does not carry them.
        rooms.UpdateBoardInfo(rooms.GetRecommendCount(), 0, rooms.IsRecommendedByMe(), favorite.flag != 0);
    }
    if (MyRoomNoticeDialog_cl* dialog = BoardOnTab(MyRoomNoticeDialog_cl::kFavoriteTab)) dialog->RefreshFavoriteList();
}

void PlayScene::receive_eSUB_CMD_MYROOM_WRITE_BOARD(XPacket& packet)
{
    LogBoardLine("receive_eSUB_CMD_MYROOM_WRITE_BOARD");
    STMyRoomBoardWriteReply reply;
    if (!ReadRecord(packet, reply)) return;
    // The first value selects the outcome. With 58244 and a second value of 150, for instance,
    // pop-up 29093 opens with "2"; 0 means the post was accepted.
    const int32_t result = reply.values[0];
    if (result == kBoardWriteTooSoon)
    {
        const std::u16string minutes = WaitMinutes(reply.values[1]);
        OpenRoomPopup(kBoardWaitPopup, minutes.c_str());
    }
    else if (result == kBoardWriteRefused)
        OpenRoomPopup(kBoardRefusedPopup);
    else if (result == 0)
    {
        CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
        // The post is stored before it is shown, because the dialog gets a pointer to the
        // manager's post and not to the local reply, which ends with this handler.
        board.SetMyBoardPost(&reply.post);
        ShowRoomPostCounters(reply.post);
        if (MyRoomNoticeDialog_cl* dialog = BoardOnTab(MyRoomNoticeDialog_cl::kPostTab))
            dialog->ShowPost(&board.GetMyBoardPost());
    }
    // Reached after every readable reply, so the write pop-up closes on a refusal or an unknown
    // code as well as on success.
    if (const MyRoomNoticeDialog_cl* dialog = BoardOnTab(MyRoomNoticeDialog_cl::kPostTab))
        dialog->CloseMyroomBoardWritePopup();
}

void PlayScene::receive_eSUB_CMD_MYROOM_WRITE_INFO(XPacket& packet)
{
    LogBoardLine("receive_eSUB_CMD_MYROOM_WRITE_INFO");
    STIntList items;
    if (!ReadRecord(packet, items)) return;
    // The items go directly to the dialog; if the board is not open on the post tab, they are
    // dropped.
    if (MyRoomNoticeDialog_cl* dialog = BoardOnTab(MyRoomNoticeDialog_cl::kPostTab)) dialog->SetWriteItemList(items.values);
}

void PlayScene::receive_eSUB_CMD_MYROOM_BOARD_LIST(XPacket& packet)
{
    LogBoardLine("receive_eSUB_CMD_MYROOM_BOARD_LIST");
    STMyRoomBoardList page;
    STMyRoomBoardPost roomPost;
    // The packet holds two records in this order, the page and then the room's own post. Both must
    // be read before anything is cleared, so a packet cut short leaves the old page in place.
    if (!ReadRecord(packet, page) || !ReadRecord(packet, roomPost)) return;
    CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    board.ClearBoardPosts();
    for (const STMyRoomBoardPost& post : page.posts) board.AddBoardPost(&post);
    board.SetMyBoardPost(&roomPost);
    ShowRoomPostCounters(roomPost);
    MyRoomNoticeDialog_cl* dialog = BoardOnTab(MyRoomNoticeDialog_cl::kPostTab);
    // The posts and counters are already stored by now, so a closed board or another tab misses
    // only the redraw.
    if (!dialog) return;
    // Only the first page's reply tells how many pages there are.
    if (dialog->GetPage() == 1) dialog->SetPageCount(page.boardValue);
    dialog->RefreshPostList();
}

void PlayScene::receive_eSUB_CMD_MYROOM_RANK_INFO(XPacket& packet)
{
    LogBoardLine("receive_eSUB_CMD_MYROOM_RANK_INFO");
    STMyRoomRankInfo first;
    STMyRoomRankInfo second;
    STMyRoomRankLine myFirst;
    STMyRoomRankLine mySecond;
    // Four records follow one another: both rankings, then the player's own line for each. Reading
    // them in another order would misread the packet, and none is applied unless all four were
    // read.
    if (!ReadRecord(packet, first) || !ReadRecord(packet, second) || !ReadRecord(packet, myFirst) ||
        !ReadRecord(packet, mySecond))
        return;
    CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    // The lines below are appended one by one, so without clearing a second reply would add to the
    // first.
    board.ClearFirstRanking();
    board.ClearSecondRanking();
    for (const STMyRoomRankLine& line : first.lines) board.AddFirstRankEntry(&line);
    for (const STMyRoomRankLine& line : second.lines) board.AddSecondRankEntry(&line);
    board.SetMyRankEntries(&myFirst, &mySecond);
    // Marked as loaded only once both rankings and the player's lines are in place.
    board.SetRankingLoaded();
    // One reply fills both rankings, but the board shows one tab at a time, so at most one of the
    // two redraws runs.
    if (MyRoomNoticeDialog_cl* dialog = BoardOnTab(MyRoomNoticeDialog_cl::kCurrentRankTab))
        dialog->RefreshCurrentRanking();
    else if (MyRoomNoticeDialog_cl* previous = BoardOnTab(MyRoomNoticeDialog_cl::kPreviousRankTab))
        previous->RefreshPreviousRanking();
}

void PlayScene::receive_eSUB_CMD_MYROOM_FAVORITE_INFO(XPacket& packet)
{
    LogBoardLine("receive_eSUB_CMD_MYROOM_FAVORITE_INFO");
    STMyRoomFavoriteList list;
    if (!ReadRecord(packet, list)) return;
    CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    // The list replaces the stored favourites. Each room in it is stored without looking at its
    // flag, unlike in the single favourite reply.
    board.ClearFavorites();
    for (const STMyRoomFavoriteInfo& room : list.rooms) board.SetFavorite(&room);
    if (MyRoomNoticeDialog_cl* dialog = BoardOnTab(MyRoomNoticeDialog_cl::kFavoriteTab)) dialog->RefreshFavoriteList();
}

// The server's result names the pop-up to open; 0 is the reward's own.
void PlayScene::receive_eSUB_CMD_MYROOM_RANK_REWARD(XPacket& packet)
{
    LogBoardLine("receive_eSUB_CMD_MYROOM_RANK_REWARD");
    STIntResult reply;
    if (!ReadRecord(packet, reply)) return;
    // No board data changes here, whatever the result; the handler only chooses the message.
    if (reply.value == 0)
        OpenRoomPopup(kRankRewardPopup);
    else
        OpenServerPopup(reply.value);
}
