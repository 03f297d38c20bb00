#pragma once
// Dialog type 81 of the in-game panel (movie "myroomboard"): the personal rooms' notice board. Tab 0 pages
// through the posts in which players advertise their rooms (a picked post shows its text, counts, item icons and
// a 3D model of its first item), tabs 1 and 2 the room ranking of this and of the last period with the rank
// rewards, tab 3 the player's favourite rooms. From here the player writes his own post, visits a room, enters or
// creates his own and takes his ranking reward. The board's data are CMyRoomNoticeManager's, which the room
// messages fill before they call the entry points below.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/FittingPreview.h"
#include "Platform/Engine/VisCallback.h"

class CBatchObject;
struct STMyRoomBoardPost;
struct STMyRoomRankLine;

class MyRoomNoticeDialog_cl : public UIObjectOf<MyRoomNoticeDialog_cl, QuillmarshDialogBase_cl>,
                              public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kClassName = "MyRoomNoticeDialog_cl";
    static constexpr int32_t kDialogType = 81;
    static constexpr DialogSlot kSlot{{u"myroomboard"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "MyRoomNoticeDialog";
    static constexpr const char* kLoadCallback = "onLoadMyroomBoard";
    static const MovieCallbackRows<MyRoomNoticeDialog_cl> kCallbacks;

    // Set by the first opening; until then the movie's tab changes are ignored.
    static constexpr uint32_t kTabChosen = 0x02;
    static constexpr int32_t kPostTab = 0;
    static constexpr int32_t kCurrentRankTab = 1;
    static constexpr int32_t kPreviousRankTab = 2;
    static constexpr int32_t kFavoriteTab = 3;
    static constexpr size_t kPostItems = 12;
    static constexpr size_t kExtraItems = 6;
    // The movie's write field: 31 characters and the terminator; the item list: 1023 and the terminator.
    static constexpr size_t kWriteTextCapacity = 31;
    static constexpr size_t kWriteItemListCapacity = 1023;

    // Pop-ups, each opened with its own number as box id.
    static constexpr uint16_t kNoRoomPopup = 29094;
    static constexpr uint16_t kWaitPopup = 29093;
    static constexpr uint16_t kEmptyTextPopup = 29096;
    static constexpr uint16_t kRewardTakenPopup = 58243;
    static constexpr uint16_t kNotRankedPopup = 29095;
    static constexpr uint16_t kRemoveFavoritePopup = 29097;
    static constexpr uint16_t kEnterRoomPopup = 22004;
    static constexpr uint16_t kLevelTooLowPopup = 22002;
    static constexpr uint16_t kCreateRoomPopup = 22000;
    static constexpr uint16_t kNoMoneyPopup = 22003;

    // The 3D preview of a post's item.
    static constexpr const char* kPreviewTexture = "myroomboard_preview";
    static constexpr int32_t kPreviewWidth = 358;
    static constexpr int32_t kPreviewHeight = 244;
    static constexpr float kPreviewFovXReduction = 20.0f;
    static constexpr float kPreviewHeightFactor = 1.5f;
    static constexpr int32_t kPreviewCameraMode = 3;
    static constexpr float kPreviewWheelFactor = 0.1f;

    MyRoomNoticeDialog_cl();
    ~MyRoomNoticeDialog_cl() override;

    void Initialize() override;
    void Deinitialize() override;
    // The board's clip arrived: the tooltip, the preview's image and the fixed texts, once per load.
    void OnValueRegistered(const char* name) override;
    void Update(float timeDelta) override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    void ClearAll() override;
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    // The pad's focus moves inside the board's own movie, which has no focus tabs: its cursor starts there.
    void SetupGamepadFocus() const;
    void RefreshGamePadButtons() override { SetupGamepadFocus(); }

    // ---- entry points of the room messages ----
    // The manager's page of posts; the own post is shown first once after each opening.
    void RefreshPostList();
    // The post in the detail area with its items; nothing for null.
    void ShowPost(const STMyRoomBoardPost* post);
    void RefreshCurrentRanking();
    void RefreshPreviousRanking();
    void RefreshFavoriteList();
    // The write pop-up's offer: the ids are kept and shown as icons.
    void SetWriteItemList(const std::vector<int32_t>& itemIds);
    void CloseMyroomBoardWritePopup() const;
    void ChangeTab(int32_t tab);
    // A tab-0 reply while the first page is asked for tells how many pages there are.
    void SetPageCount(int32_t count) { m_pageCount = count; }

    int32_t GetTab() const { return m_tab; }
    int32_t GetPage() const { return m_page; }
    int32_t GetPageCount() const { return m_pageCount; }
    uint32_t GetShownPostOwner() const { return m_shownPostOwner; }
    const std::vector<uint32_t>& GetWriteItemIds() const { return m_writeItemIds; }
    bool IsRewardListSent() const { return m_rewardListSent; }

    // ---- the 3D preview ----
    // Shows the item's furniture model (an item without one keeps the model shown); hiding takes it away.
    void ShowPreviewItem(bool show, int32_t itemId);
    int32_t GetPreviewItemId() const { return m_previewItemId; }
    CBatchObject* GetPreviewObject() const { return m_previewObject.get(); }
    const FittingPreview& GetPreview() const { return m_preview; }
    // The engine's mouse, as its callbacks report it (also for the tests): a press counts only over the preview,
    // a release anywhere ends its drag, the wheel zooms only over the preview.
    void OnMouseButton(int32_t button, bool down, float x, float y);
    void OnMouseWheel(float delta);

    // ---- rules the tests check by value ----
    // Whole minutes until the next post may be written, at least 1; 0 when the time has come.
    static int32_t WriteWaitMinutes(int64_t nextWriteTime, int64_t now);
    // The positive decimal ids of an "&"-separated list, from its first twelve pieces.
    static std::vector<uint32_t> ParseWriteItems(std::u16string_view list);
    // 4 unranked before, 2 risen, 3 fallen, 1 kept.
    static int32_t RankTrend(int32_t rank, int32_t previousRank);

private:
    void OnChangeMyroomBoardTab(const VOnExternalInterfaceCall& call);
    void OnClickViewMyPost(const VOnExternalInterfaceCall& call);
    void OnClickMyroomBoardlist(const VOnExternalInterfaceCall& call);
    void OnClickMyroomBoardPageBtn(const VOnExternalInterfaceCall& call);
    void OnOverBoardItem(const VOnExternalInterfaceCall& call);
    void OnOutBoardItem(const VOnExternalInterfaceCall& call);
    void OnOpenMyroomBoardWritePopup(const VOnExternalInterfaceCall& call);
    void OnClickMyroomBoardPost(const VOnExternalInterfaceCall& call);
    void OnOpenMyroomBoardRewardPopup(const VOnExternalInterfaceCall& call);
    void OnClickMyroomBoardTakeReward(const VOnExternalInterfaceCall& call);
    void OnEnterMyroom(const VOnExternalInterfaceCall& call);
    void OnClickMyroomEnter(const VOnExternalInterfaceCall& call);
    void OnCancelMyroomFavorite(const VOnExternalInterfaceCall& call);
    void OnClickMyroomBoardPostItem(const VOnExternalInterfaceCall& call);
    void OnChangeMyroomBoardPreview(const VOnExternalInterfaceCall& call);
    void OnOverMyroomBoardPreviewArea(const VOnExternalInterfaceCall& call);

    void SetStaticTexts() const;
    void SetRankRewardList();
    void ShowMyRank(const STMyRoomRankLine& line, int32_t rank) const;
    void CreatePreview();
    void ReleasePreview();
    void RegisterPreviewBitmap() const;
    void ListenToMouse(bool listen);

    int32_t m_tab = -1;
    int32_t m_page = 0;
    int32_t m_pageCount = 0;
    std::vector<uint32_t> m_writeItemIds;
    int32_t m_previewItemId = 0;
    std::unique_ptr<CBatchObject> m_previewObject;
    FittingPreview m_preview;
    bool m_rewardListSent = false;
    uint32_t m_shownPostOwner = 0;
    bool m_ownPostShown = false;
};
