// The notice board's frame: its callbacks, opening and closing, the fixed texts, the tabs, and tab 0's pages of
// posts with the detail area of the post picked.
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/MyRoomNoticePosts.h"
#include "GameClient/UI/MyRoom/RoomItemIcon.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/DynamicGamepadPannel_noTab.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <array>
#include <string_view>
#include <vector>

namespace
{
using BoardCallback = MovieCallback<MyRoomNoticeDialog_cl>;
constexpr int32_t kBoardAnyArgs = BoardCallback::kAnyArgs;

// An id's place here is its argument position in the movie call, because BoardTextArgs keeps the
// array order. The three lists are therefore not sorted: 29071 is the ninth text of
// SetMyroomBoardText, and 29085 comes before 29084 in the rank texts.
constexpr std::array<uint16_t, 8> kBoardFrameTexts = {29066, 29067, 29068, 29069, 29070, 29080, 29081, 29082};
constexpr std::array<uint16_t, 9> kBoardListTexts = {29072, 29073, 29074, 29075, 29076, 29077, 29078, 29079, 29071};
constexpr std::array<uint16_t, 13> kBoardRankTexts = {29083, 29085, 29084, 29074, 29076, 29070, 29088,
                                                 29071, 29086, 29087, 29090, 29092, 29089};

// Looks the ids up one by one and packs the strings into a single argument list. N follows the
// array, so adding an id above also sends one more argument to the movie.
template <size_t N> VScaleformValueArg BoardTextArgs(const std::array<uint16_t, N>& ids)
{
    std::vector<VScaleformValue> texts;
    for (uint16_t id : ids) texts.emplace_back(GetUIString(id));
    return VScaleformValueArg(std::move(texts));
}

void PlayBoardWindowSound(int32_t kind)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", kind);
}

// Open passes false and Close passes true, so a way out of the board that skips Close would leave
// the false in place. Without a local player nothing is switched.
void SetBoardLocalInput(bool enabled)
{
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->SetEnableInputProcess(enabled);
}

// Account and item ids use the whole unsigned range, and a double holds each of them exactly. Cast
// to int32_t instead, 4000000000 would reach the movie as -294967296.
VScaleformValue BoardUnsigned(uint32_t value)
{
    return VScaleformValue(static_cast<double>(value));
}
} // namespace

// Each row gives the movie's name for the call, its argument count and the handler. Handlers read
// their arguments without counting them, so the count has to cover the highest index read:
// OnChangeMyroomBoardPreview uses Arg(0) and Arg(1), hence 2. The three "over" calls share one
// handler, and so do the three "out" calls.
const MovieCallbackRows<MyRoomNoticeDialog_cl> MyRoomNoticeDialog_cl::kCallbacks = {
    {"onChangeMyroomBoardTab", 1, &MyRoomNoticeDialog_cl::OnChangeMyroomBoardTab},
    {"onClickViewMyPost", kBoardAnyArgs, &MyRoomNoticeDialog_cl::OnClickViewMyPost},
    {"onClickMyroomBoardlist", 1, &MyRoomNoticeDialog_cl::OnClickMyroomBoardlist},
    {"onClickMyroomBoardPageBtn", 1, &MyRoomNoticeDialog_cl::OnClickMyroomBoardPageBtn},
    {"onOverMyroomBoardPostItem", 1, &MyRoomNoticeDialog_cl::OnOverBoardItem},
    {"onOverMyroomBoardWriteItem", 1, &MyRoomNoticeDialog_cl::OnOverBoardItem},
    {"onOverMyroomBoardRewardItem", 1, &MyRoomNoticeDialog_cl::OnOverBoardItem},
    {"onOutMyroomBoardPostItem", kBoardAnyArgs, &MyRoomNoticeDialog_cl::OnOutBoardItem},
    {"onOutMyroomBoardWriteItem", kBoardAnyArgs, &MyRoomNoticeDialog_cl::OnOutBoardItem},
    {"onOutMyroomBoardRewardItem", kBoardAnyArgs, &MyRoomNoticeDialog_cl::OnOutBoardItem},
    {"onOpenMyroomBoardWritePopup", kBoardAnyArgs, &MyRoomNoticeDialog_cl::OnOpenMyroomBoardWritePopup},
    {"onClickMyroomBoardPost", 2, &MyRoomNoticeDialog_cl::OnClickMyroomBoardPost},
    {"onOpenMyroomBoardRewardPopup", kBoardAnyArgs, &MyRoomNoticeDialog_cl::OnOpenMyroomBoardRewardPopup},
    {"onClickMyroomBoardTakeReward", kBoardAnyArgs, &MyRoomNoticeDialog_cl::OnClickMyroomBoardTakeReward},
    {"onEnterMyroom", 1, &MyRoomNoticeDialog_cl::OnEnterMyroom},
    {"onClickMyroomEnter", kBoardAnyArgs, &MyRoomNoticeDialog_cl::OnClickMyroomEnter},
    {"onCancelMyroomFavorite", 1, &MyRoomNoticeDialog_cl::OnCancelMyroomFavorite},
    {"onClickMyroomBoardPostItem", 1, &MyRoomNoticeDialog_cl::OnClickMyroomBoardPostItem},
    {"onChangeMyroomBoardPreview", 2, &MyRoomNoticeDialog_cl::OnChangeMyroomBoardPreview},
    {"onOverMyroomBoardPreviewArea", 1, &MyRoomNoticeDialog_cl::OnOverMyroomBoardPreviewArea},
};

// Defaulted here and not in the header, where CBatchObject is only declared: the unique_ptr member
// needs the complete type to destroy its object.
MyRoomNoticeDialog_cl::MyRoomNoticeDialog_cl() = default;

// A panel let go without its deinitialisation still takes the board's mouse listening along.
MyRoomNoticeDialog_cl::~MyRoomNoticeDialog_cl()
{
    // After a regular Deinitialize this is the second deregistration. The engine's callbacks were
    // given this object's address, so it has to be off their lists before the memory goes.
    ListenToMouse(false);
}

void MyRoomNoticeDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    // Listening lasts from here to Deinitialize, not just while the board is open, which is why
    // the mouse handlers ask IsOpen themselves.
    ListenToMouse(true);
}

void MyRoomNoticeDialog_cl::Deinitialize()
{
    ListenToMouse(false);
    UIObjectOf::Deinitialize();
}

void MyRoomNoticeDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    // The null test has to come first, since a string_view must not be built from a null pointer.
    // Other clips of the movie get only the base class's handling.
    if (!name || std::string_view(name) != kRootClip) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    RegisterPreviewBitmap();
    SetStaticTexts();
}

void MyRoomNoticeDialog_cl::SetStaticTexts() const
{
    InvokeRoot("SetText", BoardTextArgs(kBoardFrameTexts));
    InvokeRoot("SetMyroomBoardText", BoardTextArgs(kBoardListTexts));
    InvokeRoot("SetMyroomBoardRankText", BoardTextArgs(kBoardRankTexts));
}

void MyRoomNoticeDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    SetBoardLocalInput(false);
    // Lets the first RefreshPostList of this opening put the player's own post into the detail
    // area again.
    m_ownPostShown = false;
    // Only the first opening picks tab 0. The flag and m_tab outlive Close, so a later opening
    // returns to the tab last used.
    if (!(GetRuntimeFlags() & kTabChosen))
    {
        m_tab = kPostTab;
        SetRuntimeFlags(GetRuntimeFlags() | kTabChosen);
    }
    // The preview is there before the tab's data arrive, so that the first post shown can show its item.
    CreatePreview();
    ChangeTab(m_tab);
    PlayBoardWindowSound(2);
}

// Once the preview is released, ShowPreviewItem returns at its first check, so a list of posts
// that arrives after closing builds no model.
void MyRoomNoticeDialog_cl::Close()
{
    UIObjectOf::Close();
    SetBoardLocalInput(true);
    ReleasePreview();
    PlayBoardWindowSound(3);
}

void MyRoomNoticeDialog_cl::SetupGamepadFocus() const
{
    DynamicGamepadPannel_noTab focus(*this);
    focus.StartFocus();
}

// A new character keeps the tab and the reward list's state; only what it was shown goes.
void MyRoomNoticeDialog_cl::ClearAll()
{
    UIObjectOf::ClearAll();
    // With a page count of 0 no page button passes the range check until ChangeTab sets up tab 0
    // again.
    m_page = 0;
    m_pageCount = 0;
    m_writeItemIds.clear();
    m_shownPostOwner = 0;
    m_ownPostShown = false;
}

// Shows a tab's data from the store or asks the server for them; the reply then comes back through
// the public Refresh methods. m_tab is not written here, so a caller that switches tabs has to set
// it as well.
void MyRoomNoticeDialog_cl::ChangeTab(int32_t tab)
{
    ShowPreviewItem(false, 0);
    // Forgetting the owner lets the same post be picked again after a return to tab 0; otherwise
    // the click handlers would take it for already shown.
    m_shownPostOwner = 0;
    CQMSocket& socket = CPacketParser::ClientSocket();
    const CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    switch (tab)
    {
    case kPostTab:
        // Until the reply brings the real count through SetPageCount, page 1 of 1 is the only one
        // the page buttons accept. As it is also the current page, no second request can go out
        // meanwhile.
        m_page = 1;
        m_pageCount = 1;
        socket.send_eSUB_CMD_MYROOM_BOARD_LIST(static_cast<int32_t>(MyRoomNoticePosts::AccountId()), 1);
        break;
    case kCurrentRankTab:
        // Both ranking tabs share one loaded flag and one request, so once the ranking is in the
        // store, changing between them sends nothing.
        if (board.IsRankingLoaded())
            RefreshCurrentRanking();
        else
            socket.send_eSUB_CMD_MYROOM_RANK_INFO();
        break;
    case kPreviousRankTab:
        if (board.IsRankingLoaded())
            RefreshPreviousRanking();
        else
            socket.send_eSUB_CMD_MYROOM_RANK_INFO();
        break;
    case kFavoriteTab:
        // The favourites are asked for at every visit of the tab, never shown from the store.
        socket.send_eSUB_CMD_MYROOM_FAVORITE_INFO();
        break;
    default:
        break;
    }
}

void MyRoomNoticeDialog_cl::OnChangeMyroomBoardTab(const VOnExternalInterfaceCall& call)
{
    if (!(GetRuntimeFlags() & kTabChosen)) return;
    const double tab = call.Arg(0).GetNumber();
    // The test is done on the double and written negated so that NaN fails too, as casting it
    // would be undefined. The cast cuts towards zero, so -0.5 gives tab 0 and 3.9 gives tab 3,
    // while 4.0 is refused.
    if (!(tab > -1.0 && tab < kFavoriteTab + 1.0))
    {
        MyRoomNoticePosts::Log("MyRoomNoticeDialog_cl::OnChangeMyroomBoardTab invalid tab(%d)", call.Arg(0).GetInt());
        return;
    }
    m_tab = static_cast<int32_t>(tab);
    ChangeTab(m_tab);
}

void MyRoomNoticeDialog_cl::OnClickViewMyPost(const VOnExternalInterfaceCall&)
{
    const STMyRoomBoardPost* own = MyRoomNoticePosts::OwnPost();
    // Showing a post rebuilds its icons and its 3D model, so a click on the post already in the
    // detail area is dropped.
    if (own && MyRoomNoticePosts::Owner(*own) != m_shownPostOwner) ShowPost(own);
}

void MyRoomNoticeDialog_cl::OnClickMyroomBoardlist(const VOnExternalInterfaceCall& call)
{
    const double index = call.Arg(0).GetNumber();
    const std::vector<STMyRoomBoardPost>& posts = CMyRoomNoticeManager::GetInstance().GetBoardPosts();
    // The index is a position in the store's current page, the same one RefreshPostList gave the
    // row. An empty page refuses every index, and so does NaN.
    if (!(index >= 0.0 && index < static_cast<double>(posts.size())))
    {
        MyRoomNoticePosts::Log("MyRoomNoticeDialog_cl::OnClickMyroomBoardlist invalid index(%d)",
                               static_cast<int32_t>(index));
        return;
    }
    const STMyRoomBoardPost& post = posts[static_cast<size_t>(index)];
    if (MyRoomNoticePosts::Owner(post) != m_shownPostOwner) ShowPost(&post);
}

void MyRoomNoticeDialog_cl::OnClickMyroomBoardPageBtn(const VOnExternalInterfaceCall& call)
{
    const double number = call.Arg(0).GetNumber();
    // With five pages the values from 1 up to but not including 6 pass, and 5.7 counts as page 5.
    if (!(number >= 1.0 && number < static_cast<double>(m_pageCount) + 1.0)) return;
    const int32_t page = static_cast<int32_t>(number);
    if (page == m_page) return;
    // Set before the reply arrives: RefreshPostList later sends this number to the movie together
    // with the page count.
    m_page = page;
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_BOARD_LIST(static_cast<int32_t>(MyRoomNoticePosts::AccountId()),
                                                                  static_cast<uint8_t>(page));
}

void MyRoomNoticeDialog_cl::OnOverBoardItem(const VOnExternalInterfaceCall& call)
{
    ToolTip_cl* tooltip = GetToolTip();
    if (!tooltip) return;
    // The old tooltip goes before the id is checked, so an id out of range or without an item
    // record leaves no tooltip behind.
    tooltip->RemoveTooltip(false);
    const double id = call.Arg(0).GetNumber();
    // The limit is the largest uint32_t, because ids reach the movie unsigned through
    // BoardUnsigned; casting a larger double would be undefined.
    if (!(id >= 0.0 && id <= 4294967295.0)) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    if (const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(id)) : nullptr)
        tooltip->ShowItemRecordTooltip(*row, nullptr, nullptr, nullptr, nullptr, 0, false);
}

void MyRoomNoticeDialog_cl::OnOutBoardItem(const VOnExternalInterfaceCall&)
{
    if (ToolTip_cl* tooltip = GetToolTip()) tooltip->RemoveTooltip(false);
}

void MyRoomNoticeDialog_cl::RefreshPostList()
{
    // Rows are set by index, so without the clearing a page of three posts would not overwrite
    // rows 3 to 9 of a ten-post page.
    InvokeRoot("ClearMyroomBoardList");
    const std::vector<STMyRoomBoardPost>& posts = CMyRoomNoticeManager::GetInstance().GetBoardPosts();
    for (size_t i = 0; i < posts.size(); ++i)
    {
        const STMyRoomBoardPost& post = posts[i];
        const double row = static_cast<double>(i);
        InvokeRoot("SetMyroomBoardList",
                   VScaleformValueArg{VScaleformValue(row), VScaleformValue(MyRoomNoticePosts::Text(post)),
                                      VScaleformValue(MyRoomNoticePosts::AuthorName(post)),
                                      VScaleformValue(MyRoomNoticePosts::RecommendCount(post)),
                                      VScaleformValue(post.postFlag != 0), VScaleformValue(row)});
    }
    const STMyRoomBoardPost* own = MyRoomNoticePosts::OwnPost();
    // The own post wins once per opening, after that the first post of the page. If there is
    // neither, the detail area is left as it was.
    const STMyRoomBoardPost* chosen = !m_ownPostShown && own ? own : (posts.empty() ? nullptr : &posts.front());
    if (chosen) ShowPost(chosen);
    InvokeRoot("SetMyRoomBoardPage", VScaleformValueArg{VScaleformValue(m_page), VScaleformValue(m_pageCount)});
    // Set only when an own post existed, so one that enters the store later in the same opening
    // still gets its turn.
    if (own) m_ownPostShown = true;
}

// Fills the detail area: remembers the owner, sends the texts and counts, then the item icons, and
// last previews the first item that got an icon.
void MyRoomNoticeDialog_cl::ShowPost(const STMyRoomBoardPost* post)
{
    if (!post) return;
    const uint32_t owner = MyRoomNoticePosts::Owner(*post);
    const bool own = MyRoomNoticePosts::IsOwn(*post);
    m_shownPostOwner = owner;
    // Hidden first, so that a post without a previewable item does not keep the model of the post
    // before it.
    ShowPreviewItem(false, 0);
    // The two kinds of post differ in two arguments: the player's own sends its favourite count
    // and a false flag, another player's sends the stored flag and 0 favourites.
    InvokeRoot("SetMyroomBoardPostInfo",
               VScaleformValueArg{VScaleformValue(MyRoomNoticePosts::Text(*post)),
                                  VScaleformValue(MyRoomNoticePosts::AuthorName(*post)),
                                  VScaleformValue(post->postTail), VScaleformValue(own),
                                  VScaleformValue(MyRoomNoticePosts::RecommendCount(*post)),
                                  VScaleformValue(own ? false : post->postFlag != 0),
                                  VScaleformValue(own ? MyRoomNoticePosts::FavoriteCount(*post) : 0), BoardUnsigned(owner)});
    InvokeRoot("ClearMyroomBoardPostItemInfo");
    int32_t firstItem = 0;
    // Returns whether the slot was filled, and the callers move on only then, so skipped entries
    // leave no gap: if 501 and 777 have icons, the ids 0, 501, 0, 777 put 501 in slot 0 and 777 in
    // slot 1. Ids of 0 or below are dropped before the unsigned cast.
    const auto showItem = [this](int32_t slot, int32_t id)
    {
        RoomItemIcon icon;
        if (id <= 0 || !RoomItemIcon::Find(static_cast<uint32_t>(id), icon)) return false;
        InvokeRoot("SetMyroomBoardPostItemInfo",
                   VScaleformValueArg{VScaleformValue(slot), VScaleformValue(icon.iconPath),
                                      VScaleformValue(icon.gradePath), BoardUnsigned(static_cast<uint32_t>(id))});
        return true;
    };
    int32_t slot = 0;
    for (int32_t id : post->postData)
        if (showItem(slot, id))
        {
            ++slot;
            if (firstItem == 0) firstItem = id;
        }
    // The extra entries fill the slots from 12 on and are never previewed by themselves.
    slot = static_cast<int32_t>(kPostItems);
    for (const STIntInt64Pair& extra : post->postEntries)
        if (showItem(slot, extra.value)) ++slot;
    // Only this one item is tried. If it has no furniture record, the preview stays hidden even
    // when a later item has one.
    if (firstItem != 0) ShowPreviewItem(true, firstItem);
}

void MyRoomNoticeDialog_cl::CloseMyroomBoardWritePopup() const
{
    InvokeRoot("CloseMyroomBoardWritePopup");
}
