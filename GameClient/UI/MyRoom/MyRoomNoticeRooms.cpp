// The notice board's favourites tab and its ways into rooms: removing a favourite, visiting a post's or a row's
// room, entering the player's own room or creating it. Each goes through a confirmation; the server's replies
// are the play scene's.
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/MyRoomNoticePosts.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// The row of the room table that supplies the required level and the price for creating a room.
constexpr uint32_t kBoardRoomInfoRow = 1;
constexpr int32_t kBoardCreateRoom = 1;

// A confirmation whose box id is its pop-up's; only button 0 acts.
void ConfirmBoardRoom(uint16_t popupId, std::function<void()> onConfirm)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    // The handler is stored in the box and runs after this function has returned, so whatever
    // onConfirm captures must be held by value. An empty onConfirm is allowed and turns the
    // confirmation into a plain notice.
    box->OpenPopup(popupId, popupId,
                   [onConfirm = std::move(onConfirm)](int32_t button)
                   {
                       if (button == 0 && onConfirm) onConfirm();
                       return true;
                   });
}

// An owner id from the movie: a number of the 32-bit unsigned range, else none (0).
uint32_t BoardOwnerArg(const VOnExternalInterfaceCall& call)
{
    const double owner = call.Arg(0).GetNumber();
    // The range is tested before the cast because converting a double outside the target's range
    // is undefined. NaN fails both comparisons and gives 0 as well. So -1 and 4294967296 give 0,
    // while 4294967295 passes and a fraction such as 12.7 becomes 12.
    return owner >= 0.0 && owner <= 4294967295.0 ? static_cast<uint32_t>(owner) : 0;
}

int64_t BoardLocalMoney(const CMyPlayer& me)
{
    return static_cast<int64_t>(me.ScriptValues().GetGold());
}

// Pop-up 22003 waits for the closing box to go.
void CreateBoardRoomIfAffordable(uint32_t cost)
{
    // This runs when the confirmation is answered, which may be long after it was opened, so the
    // player is looked up again and may be gone.
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    const int64_t money = BoardLocalMoney(*me);
    // The cost is widened to signed 64 bits so that both sides compare as signed numbers, and a
    // negative amount counts as too little. Having exactly the price is enough: 500 against a cost
    // of 500 goes on to the request.
    if (money < 0 || money < static_cast<int64_t>(cost))
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->ReservePopup(MyRoomNoticeDialog_cl::kNoMoneyPopup, [](int32_t) { return true; }, 0, nullptr, 0);
        return;
    }
    // The price is not part of the request; the test above only spares the player a refusal.
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_CREATE_REQ(kBoardCreateRoom);
}
} // namespace

void MyRoomNoticeDialog_cl::RefreshFavoriteList()
{
    InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    VScaleformValue list;
    // The array is created last, once there is a movie with the root clip to receive it. Without
    // favourites an empty array is still sent, so the tab is told that there are none.
    if (!movie || !HasMovieValue(kRootClip) || !movie->CreateArray(list)) return;
    // Ascending owner account ids (unsigned), whatever order the server sent.
    std::vector<const STMyRoomFavoriteInfo*> rooms;
    // Pointers are collected and sorted instead of the records, so no names are copied for the
    // ordering.
    for (const auto& entry : CMyRoomNoticeManager::GetInstance().GetFavorites()) rooms.push_back(&entry.second);
    std::sort(rooms.begin(), rooms.end(), [](const STMyRoomFavoriteInfo* left, const STMyRoomFavoriteInfo* right)
              { return MyRoomNoticePosts::FavoriteOwner(*left) < MyRoomNoticePosts::FavoriteOwner(*right); });
    uint32_t position = 0;
    for (const STMyRoomFavoriteInfo* favorite : rooms)
    {
        const STMyRoomFavoriteInfo& room = *favorite;
        VScaleformValue entry;
        // The position advances only for entries that were created, so a failed one leaves no hole
        // in the array.
        if (!movie->CreateObject(entry)) continue;
        entry.SetMember("txt0", VScaleformValue(room.name));
        entry.SetMember("txt1", VScaleformValue(room.valueB));
        entry.SetMember("id", VScaleformValue(static_cast<double>(MyRoomNoticePosts::FavoriteOwner(room))));
        list.SetElement(position++, entry);
    }
    InvokeRoot("SetMyroomBoardFavoriteList", VScaleformValueArg{list});
}

void MyRoomNoticeDialog_cl::OnCancelMyroomFavorite(const VOnExternalInterfaceCall& call)
{
    const uint32_t owner = BoardOwnerArg(call);
    const STMyRoomFavoriteInfo* room = CMyRoomNoticeManager::GetInstance().GetFavorite(static_cast<int32_t>(owner));
    // An id that is not among the favourites, or whose entry has flag 0, ends here without a
    // pop-up.
    if (!room || room->flag == 0) return;
    // The handler keeps the id and not the entry's pointer, since the favourites may change before
    // the player answers. The 0 in the request asks for removal.
    ConfirmBoardRoom(kRemoveFavoritePopup,
            [owner] { CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_FAVORITE(static_cast<int32_t>(owner), 0); });
}

// The board closes before the request, also when the sender then refuses it.
void MyRoomNoticeDialog_cl::OnEnterMyroom(const VOnExternalInterfaceCall& call)
{
    const uint32_t owner = BoardOwnerArg(call);
    ConfirmBoardRoom(kEnterRoomPopup,
            [owner]
            {
                // The panel is fetched when the button is pressed, not when the pop-up opens.
                // Toggle closes the board because it is still open at this point; on a closed
                // board it would open it.
                if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
                // A visit sends 0 and the owner's id. Entering one's own room in
                // OnClickMyroomEnter fills the same two arguments the other way round.
                CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_ENTER_REQ(0, static_cast<int32_t>(owner));
            });
}

void MyRoomNoticeDialog_cl::OnClickMyroomEnter(const VOnExternalInterfaceCall&)
{
    // Owning a room decides the whole path: with one the click leads to entering it, without one
    // to the level test and the offer to create it.
    if (CMyRoomMgr::GetInstance().HasRoom())
    {
        ConfirmBoardRoom(kEnterRoomPopup,
                []
                {
                    // The own id is read at the moment of confirming, and is 0 when there is no
                    // object manager.
                    const CObjectMng* objects = CObjectMng::GetInstance();
                    const int32_t me = objects ? static_cast<int32_t>(objects->GetMyPlayerID()) : 0;
                    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_ENTER_REQ(me, 0);
                });
        return;
    }
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Myroom_Info* info = tables ? tables->GetMyroomInfo(kBoardRoomInfoRow) : nullptr;
    if (!me || !info) return;
    // Reaching the required level is enough: with 10 required, level 10 goes on and level 9 gets
    // the pop-up.
    if (info->requiredLevel > me->GetLevel())
    {
        // Without a handler no button does anything, so this only informs.
        ConfirmBoardRoom(kLevelTooLowPopup, nullptr);
        return;
    }
    // The price is copied into the handler, so the table row is not needed later. Money is tested
    // only after the player confirms, because it can change while the box is open.
    ConfirmBoardRoom(kCreateRoomPopup, [cost = info->price] { CreateBoardRoomIfAffordable(cost); });
}
