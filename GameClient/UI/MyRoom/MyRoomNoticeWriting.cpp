// Writing the player's own post: whether the movie's write pop-up may be used (a room of one's own, the waiting
// time of the last post over), the item list the server offers for it, and the post itself, checked for
// forbidden words and blanks before it is sent. The movie's text and item list are refused when they are longer
// than the request and the list buffer hold.
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/MyRoomNoticePosts.h"
#include "GameClient/UI/MyRoom/RoomItemIcon.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr int64_t kBoardSecondsPerMinute = 60;

// The write pop-up closes whatever the button.
void OpenBoardWritePopup(uint16_t popupId, const char16_t* argument = nullptr)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    box->OpenPopup(
        popupId, popupId,
        [](int32_t)
        {
            // The board is searched for again when a button is pressed, as the panel or the dialog
            // may be gone by then.
            if (InGamePanel_cl* panel = GetInGamePanel())
                if (const auto* board = panel->Find<MyRoomNoticeDialog_cl>()) board->CloseMyroomBoardWritePopup();
            return true;
        },
        argument);
}

// Unlike OpenBoardWritePopup, this leaves the write pop-up open, so the player can go on with the
// text.
void OpenBoardQuietPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, [](int32_t) { return true; });
}

// One piece of the list as a decimal number: leading blanks and a sign allowed, 0 without digits; a number past
// the 32-bit range counts as none.
int64_t BoardPieceValue(std::u16string_view piece)
{
    // Reading stops at the first character that is no digit, so " 12x" gives 12, "-5" gives -5 and
    // "abc" gives 0.
    size_t at = 0;
    while (at < piece.size() && (piece[at] == u' ' || piece[at] == u'\t')) ++at;
    bool negative = false;
    if (at < piece.size() && (piece[at] == u'-' || piece[at] == u'+')) negative = piece[at++] == u'-';
    int64_t value = 0;
    for (; at < piece.size() && piece[at] >= u'0' && piece[at] <= u'9'; ++at)
    {
        value = value * 10 + (piece[at] - u'0');
        // Tested after each digit, so the value can't overflow 64 bits however long the piece is.
        // The sign is not considered yet: "2147483647" is kept, while "2147483648" and
        // "-2147483648" both give 0.
        if (value > std::numeric_limits<int32_t>::max()) return 0;
    }
    return negative ? -value : value;
}

std::u16string BoardMovieText(const VScaleformValueConst& value)
{
    // The movie hands over a string either as wide text or as UTF-8; both end as UTF-16, which the
    // length limits count in.
    return value.IsStringW() ? value.GetStringW() : OS::Utf8ToUtf16(value.GetString());
}
} // namespace

int32_t MyRoomNoticeDialog_cl::WriteWaitMinutes(int64_t nextWriteTime, int64_t now)
{
    // 0 means that writing is allowed, and the moment the wait ends already counts as over.
    if (nextWriteTime <= now) return 0;
    const int64_t minutes = (nextWriteTime - now) / kBoardSecondsPerMinute;
    // Minutes are rounded down but never below 1, since 0 would tell the caller that the wait is
    // over. 150 seconds left give 2 and 20 seconds give 1. The upper bound keeps the cast from
    // overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(minutes, 1, std::numeric_limits<int32_t>::max()));
}

std::vector<uint32_t> MyRoomNoticeDialog_cl::ParseWriteItems(std::u16string_view list)
{
    std::vector<uint32_t> items;
    size_t pieces = 0;
    size_t start = 0;
    // The limit counts pieces, not accepted items, so the result has at most kPostItems entries,
    // on which OnClickMyroomBoardPost relies. With <= the piece after the last separator is read
    // too; start then becomes size + 1 and ends the loop.
    while (start <= list.size() && pieces < kPostItems)
    {
        // Without a further separator find returns npos, which min turns into the end of the list.
        const size_t end = std::min(list.find(u'&', start), list.size());
        const std::u16string_view piece = list.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        // Empty pieces are skipped before the count, unreadable ones are counted but add nothing.
        // "12&&x&7" uses three pieces and yields 12 and 7.
        ++pieces;
        const int64_t value = BoardPieceValue(piece);
        if (value > 0) items.push_back(static_cast<uint32_t>(value));
    }
    return items;
}

void MyRoomNoticeDialog_cl::OnOpenMyroomBoardWritePopup(const VOnExternalInterfaceCall&)
{
    // The tests run from the general to the particular: a room first, then the wait of the
    // player's own post. A player without a post has no wait and goes straight to the request.
    if (!CMyRoomMgr::GetInstance().HasRoom())
    {
        OpenBoardWritePopup(kNoRoomPopup);
        return;
    }
    if (const STMyRoomBoardPost* own = MyRoomNoticePosts::OwnPost())
    {
        // The end of the wait is compared with the server's time, so the clock of the player's
        // machine has no influence.
        const int32_t minutes =
            WriteWaitMinutes(own->postValue64, CMyRoomMgr::GetInstance().GetServerNow());
        if (minutes > 0)
        {
            // The text needs a name of its own because the pop-up takes a bare pointer, which has
            // to stay valid for the call.
            const std::u16string text = DecimalText(minutes);
            OpenBoardWritePopup(kWaitPopup, text.c_str());
            return;
        }
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_WRITE_INFO();
}

void MyRoomNoticeDialog_cl::SetWriteItemList(const std::vector<int32_t>& itemIds)
{
    InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    VScaleformValue list;
    if (!movie || !HasMovieValue(kRootClip) || !movie->CreateArray(list)) return;
    // The ids are kept complete, including those the loop leaves out for want of an icon. Without
    // a movie the function has already returned and the earlier ids stay.
    m_writeItemIds.assign(itemIds.begin(), itemIds.end());
    uint32_t position = 0;
    for (uint32_t id : m_writeItemIds)
    {
        RoomItemIcon icon;
        VScaleformValue entry;
        // An id without an item or script row is left out of the movie's list, and the position
        // does not advance, so the shown items stay contiguous.
        if (!RoomItemIcon::Find(id, icon) || !movie->CreateObject(entry)) continue;
        entry.SetMember("iconpath0", VScaleformValue(icon.iconPath));
        entry.SetMember("gradepath0", VScaleformValue(icon.gradePath));
        entry.SetMember("id", VScaleformValue(static_cast<double>(id)));
        list.SetElement(position++, entry);
    }
    InvokeRoot("SetMyroomboardWriteItemList", VScaleformValueArg{list});
}

void MyRoomNoticeDialog_cl::OnClickMyroomBoardPost(const VOnExternalInterfaceCall& call)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    STMyRoomBoardWriteRequest post;
    post.text = BoardMovieText(call.Arg(0));
    // Lengths are UTF-16 code units, so a character outside the basic plane counts twice. A text
    // of exactly the capacity passes; a longer one is refused whole, not cut, and is noted only in
    // the log.
    if (post.text.size() > kWriteTextCapacity)
    {
        MyRoomNoticePosts::Log("MyRoomNoticeDialog_cl::OnClickMyroomBoardPost text too long(%d)",
                               static_cast<int32_t>(post.text.size()));
        return;
    }
    if (InGamePanel_cl* panel = GetInGamePanel())
        if (const ChattingDialog_cl* chat = panel->Find<ChattingDialog_cl>())
        {
            // The filter works on a copy, so the text that is sent stays as the player typed it.
            std::u16string masked = post.text;
            if (chat->FilterSlang(masked))
            {
                ChattingDialog_cl::TellForbiddenWord();
                return;
            }
        }
    std::u16string unblanked = post.text;
    // Blanks are removed from a copy only to see whether anything else is left. "a b" is sent with
    // its blank, while an empty text and one made of blanks both get the pop-up.
    std::erase(unblanked, u' ');
    if (unblanked.empty())
    {
        OpenBoardQuietPopup(kEmptyTextPopup);
        return;
    }
    const std::u16string list = BoardMovieText(call.Arg(1));
    if (list.size() > kWriteItemListCapacity)
    {
        MyRoomNoticePosts::Log("MyRoomNoticeDialog_cl::OnClickMyroomBoardPost item list too long(%d)",
                               static_cast<int32_t>(list.size()));
        return;
    }
    const std::vector<uint32_t> items = ParseWriteItems(list);
    // The bound on ParseWriteItems' result keeps k inside the request's item array. Values close
    // up, so "5&x&7" fills entries 0 and 1. Each is at most 2147483647, so the cast to signed
    // loses nothing.
    for (size_t k = 0; k < items.size(); ++k) post.postData[k] = static_cast<int32_t>(items[k]);
    post.authorId = me->GetID();
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_WRITE_BOARD(post);
}
