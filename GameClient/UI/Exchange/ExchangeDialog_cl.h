#pragma once
// Dialog type 64 of the in-game panel: the player market. Three movies make the window: the frame "exchange"
// (clip "ExchangeDialog": tabs, money, preview and the buy, registration, standby and bookmark pop-ups), and its
// two tabs, the search form with its results ("ExchangeSearch") and the player's own registrations
// ("ExchangeEntry"), each of which hands over its clip when it has loaded. The server fills the market's lists in
// CItemExchangeManager; the window draws them, keeps their remaining times current, and turns the player's clicks
// into the market's requests. The topics live in their own files: ExchangeDialogLists (the lists and their times),
// ExchangeDialogSearch, ExchangeDialogBuy, ExchangeDialogEntry (registering, the own list and recall),
// ExchangeDialogBookmarks, ExchangeDialogTooltips (the grade colours, the booster lines and the tooltips) and
// ExchangeDialogPreview (the model the player turns and tries results on while the window is open).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameClient/UI/Exchange/ExchangeRemainTime.h"
#include "GameClient/UI/Exchange/ExchangeSearchCondition.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/FittingPreview.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

struct ExchangeSearchEntry;
struct ExchangeMyEntry;
class CPlayer;
struct tb_Item;
struct tb_Item_Classify;
struct tb_item_script;
class VOnExternalInterfaceCall;

class ExchangeDialog_cl : public UIObjectOf<ExchangeDialog_cl, QuillmarshDialogBase_cl>, public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kDialogType = 64;
    static constexpr DialogSlot kSlot{
        {u"exchange"}, {"ExchangeSearch", "ExchangeEntry"}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr int32_t kSearchTab = 1;
    static constexpr int32_t kMyListTab = 2;

    static constexpr const char* kClassName = "ExchangeDialog_cl";
    static constexpr const char* kRootClip = "ExchangeDialog";
    static constexpr const char* kLoadCallback = "onLoadExchange";
    static constexpr const char* kSearchClip = "ExchangeSearch";
    static constexpr const char* kEntryClip = "ExchangeEntry";
    static const MovieCallbackRows<ExchangeDialog_cl> kCallbacks;
    // Registrations the market takes without a booster; rows of a list page.
    static constexpr int32_t kBaseRegistrationLimit = 10;
    static constexpr int32_t kRowsPerPage = 10;
    // Rows of the class list: "all classes" and the six classes.
    static constexpr size_t kClassRows = 7;
    // The box that refuses buying one's own registered item; closing the window takes it away.
    static constexpr uint16_t kPopupOwnItem = 16860;
    // Remaining-time lists: the own registrations and the search results.
    static constexpr int32_t kMyListTimes = 0;
    static constexpr int32_t kSearchTimes = 1;
    static constexpr int32_t kBothTimes = 2;
    // A count below 1 in the buy or the registration pop-up.
    static constexpr uint16_t kPopupCountTooSmall = 16856;
    // An own registration in this state is on the market and counts against the limit.
    static constexpr uint8_t kRegisteredState = 2;
    // The booster effect that adds registration places.
    static constexpr uint8_t kRegistrationLimitEffect = 14;
    // The use items of the registration pop-up: fee waiver, an extra registration place, a longer period.
    static constexpr std::array<int32_t, 3> kUseItems = {834000008, 834000009, 834000010};

    ExchangeDialog_cl();
    ~ExchangeDialog_cl() override;

    void Initialize() override;
    void Deinitialize() override;
    void Update(float timeDelta) override;
    void OnValueRegistered(const char* name) override;
    void ProcessToggleReservation() override;
    bool OnEscapeEvent() override;
    bool OnEnterEvent() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    // The engine's mouse buttons, while the window is open: a left press over the preview starts turning it.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // ---- frame ----
    // The tab the window shows when it opens; a registration from the inventory asks for the registrations tab.
    void SetReservedTab(int32_t tab);
    int32_t GetTab() const { return m_iCurrentTab; }
    void SetTab(int32_t tab) { m_iCurrentTab = tab; }
    void SetSelectedTab(int32_t tab) const;
    // The character's money beside the prices ("SetMoney").
    void SetMoney(int64_t money);
    int64_t GetMoney() const { return m_money; }
    // Whether the window's movie has handed over its frame clip.
    bool IsMovieLoaded() const;

    // ---- lists and remaining times ----
    void SetSearchPage(int32_t page, int32_t pageCount);
    void ShowSearchResults();
    void ShowMyList();
    void AddEntryRow(int32_t row, const ExchangeMyEntry* entry);
    void SetEntryPage(int32_t page, int32_t pageCount);
    // On the registrations tab only: the registered sales against the limit, 10 plus the boosters' effect 14.
    void RefreshEntryCount();
    void ShowBookmarkList();
    // A price history arrived for the open pop-up; a non-zero `show` draws it in the registration pop-up.
    void OnPriceHistory(int32_t show);
    ExchangeRemainTime* GetRemainTime(int32_t list, int32_t id, bool expired, int32_t minutes, int32_t state);
    void UpdateRemainTimes(int64_t now);
    void ClearRemainTimes(int32_t list);
    const std::map<int32_t, std::unique_ptr<ExchangeRemainTime>>& GetRemainTimes(int32_t list) const
    {
        return m_mapRemainTime[list == kMyListTimes ? 0 : 1];
    }
    int32_t GetEntryPage() const { return m_iEntryPage; }
    int32_t GetEntryPageCount() const { return m_iEntryPageCount; }

    // ---- searching ----
    void RequestSearch(const ExchangeSearchCondition& condition, int32_t page);
    static int32_t GetGradeSet(int32_t mainCategory, int32_t subCategory);
    bool IsSearchTextFocus() const;
    void OnEnterSearchInputText() const;
    void InitSearchControls();
    const ExchangeSearchCondition& GetSearchCondition() const { return m_SearchCondition; }
    const ExchangeSearchCondition& GetLastSearchCondition() const { return m_LastSearchCondition; }
    const std::u16string& GetSearchText() const { return m_strSearchText; }
    bool IsSearchListVisible() const { return m_bSearchListVisible; }

    // ---- buying ----
    void ShowBuyPopup(bool open, const ExchangeSearchEntry* entry);
    // Closes the bookmark, buy, registration and standby pop-ups; true when one was open.
    bool CloseAllPopups();
    // The search result whose purchase waits for the trade-password gate; 0 for none.
    int32_t GetSelectedSearchEntry() const { return m_iSelectedSearchEntry; }
    void SetSelectedSearchEntry(int32_t id) { m_iSelectedSearchEntry = id; }
    bool IsBuyPopupOpen() const { return m_bBuyPopupOpen; }

    // ---- registering, the own list and recall ----
    // The registration pop-up for an inventory or bank item, opened or closed; kept until the movie is there.
    void ShowEntryPopup(bool open, const VUserInterfaceItem* slot);
    bool IsEntryPopupOpen() const { return m_bEntryPopupOpen; }
    void FillEntryPopupUseItem(int32_t row, int32_t itemId) const;
    void SetEntryPopupRecentList() const;
    void ShowStandbyPopup(bool open, const VUserInterfaceItem* slot);
    bool IsStandbyPopupOpen() const { return m_bStandbyPopupOpen; }
    // The fee in percent: 0 with the benefit flag or a fee booster, else 9 less the league's skill 7.
    static int32_t GetFeeRate();
    // The registration period: 1 plus the boosters' effect 16, and 2 more with the period item.
    static int32_t GetEntryPeriod(bool withItem);
    bool IsPriceHistoryReady() const { return m_bPriceHistoryReady; }

    // ---- bookmarks ----
    void ShowBookmarkPopup(bool open);
    bool IsBookmarkPopupOpen() const { return m_bBookmarkPopupOpen; }
    const std::vector<int32_t>& GetBookmarkSelection() const { return m_aBookmarkSelection; }

    // ---- grade colours, booster lines, tooltips and preview ----
    // The text in the grade's font tag and the grade's colour; for a grade above 6 the text stays empty and the
    // colour untouched. Nothing for a null text.
    static void WrapGradeColor(const char16_t* text, uint8_t grade, std::u16string& out, uint32_t& colour);
    void ShowNameCompletionList(const std::map<int32_t, std::u16string>& matches) const;
    // On the registrations tab only: the lines of the active boosters that change the market (effects 14, 15
    // and 16), one block per booster with its name and the descriptions of those effects.
    void RefreshVipInfo();
    void ClearVIPInfo() const;
    void AddVIPInfo(const std::u16string& name, const std::u16string& text) const;
    // The worn item to compare an item with: the gear slot of its classification, for the player's class.
    static VUserInterfaceItem* GetCompareItem(int32_t itemId);

    // The texture of the preview, shared with the cash shop, and its size.
    static constexpr const char* kPreviewTexture = "cashshop_preview";
    static constexpr int32_t kPreviewWidth = 1200;
    static constexpr int32_t kPreviewHeight = 1080;
    // The longest completion list the search field shows; more matches are left out.
    static constexpr size_t kMaxCompletionRows = 100;

    // ---- preview ----
    // The object id of the preview model of class n is this base plus n.
    static constexpr uint32_t kPreviewPlayerIdBase = 0xABCD00;
    // Builds the scene (first opening after a close), the model of the player's class dressed in what the player
    // wears, and takes the player's game input while the window is open.
    void ShowPreview();
    // Hides the model (the object manager keeps it), deletes the scene and gives the input back.
    void ClosePreview();
    CPlayer* CreatePreviewPlayer(int32_t classId);
    void CopyPlayerEquipment();
    void ApplyPreviewEquipment();
    void SetPreviewPart(const tb_Item* row, uint8_t slot);
    CPlayer* PreviewPlayer() const { return FittingPreview::FindModel(m_previewPlayerId); }
    const FittingPreview& Preview() const { return m_Preview; }
    const std::map<int32_t, CItem>& GetPreviewEquip() const { return m_mapPreviewEquip; }
    int32_t GetPreviewClass() const { return m_iPreviewClass; }
    // The look the model shows of each appearance piece (hair style, hair colour, eyes, skin).
    const std::array<int16_t, 4>& GetPreviewAppearance() const { return m_aPreviewAppearance; }

private:
    // A number the movie passes, truncated.
    static int32_t IntArg(const VOnExternalInterfaceCall& call, uint32_t index);
    // Frame.
    // The panel's movie learns the texture the preview draws into.
    void RegisterPreviewBitmap() const;
    void SetStaticTexts() const;
    void SetEntryTexts() const;
    void InvokeOn(const char* clip, const char* function, const VScaleformValueArg& args) const;
    bool DispatchConfirm(const char* member) const;
    bool DispatchEntryConfirm() const;
    static int64_t LocalMoney();
    void OnChangeExchangeTab(const VOnExternalInterfaceCall& call);

    // Searching.
    void OnDropdownClassChange(const VOnExternalInterfaceCall& call);
    void OnDropdownGradeChange(const VOnExternalInterfaceCall& call);
    void OnDropdownStepChange(const VOnExternalInterfaceCall& call);
    void OnClickExchangeSearchBtn(const VOnExternalInterfaceCall& call);
    void OnClickExchangeCategory(const VOnExternalInterfaceCall& call);
    void OnChangeExchangeSearchInputText(const VOnExternalInterfaceCall& call);
    void OnClickExchangeInputSearchList(const VOnExternalInterfaceCall& call);
    void OnClickExchangeSearchPageBtn(const VOnExternalInterfaceCall& call);
    // The answer to the box that asks about filters changed since the last search: 0 searches them from page 1,
    // 1 drops them and fetches the page.
    void AnswerChangedFilters(int32_t button, int32_t page);
    void SetInputText() const;
    void ShowGradeList(int32_t gradeSet) const;
    void SelectDropdownMenu() const;
    void HideCompletionList();
    int32_t ClassRowOf(int32_t classId) const;
    // A grade row of the list the category shows, a step row of the ten steps; another is ignored with a log line.
    bool IsGradeRow(const char* function, int32_t row) const;
    static bool IsStepRow(const char* function, int32_t row);

    // Buying.
    void OnClickExchangeSearchContents(const VOnExternalInterfaceCall& call);
    void OnClickExchangeBuyPopupConfirm(const VOnExternalInterfaceCall& call);
    void OnClickExchangeBuyPopupCancle(const VOnExternalInterfaceCall& call);
    const ExchangeSearchEntry* BuyEntry() const;

    // Registering and the own list.
    void OnClickExchangeEntryPopupConfirm(const VOnExternalInterfaceCall& call);
    void OnClickExchangeEntryPopupCancle(const VOnExternalInterfaceCall& call);
    void OnChangeExchangeEntryFee(const VOnExternalInterfaceCall& call);
    void OnChangeExchangeEntryDuration(const VOnExternalInterfaceCall& call);
    void OnChangeEntryPopupRecentTab(const VOnExternalInterfaceCall& call);
    void OnClickExchangeEntryPageBtn(const VOnExternalInterfaceCall& call);
    void OnClickExchangeEntryCancle(const VOnExternalInterfaceCall& call);
    void OnClickExchangeStandbyPopupCancle(const VOnExternalInterfaceCall& call);
    // The item the open pop-up holds: the buy pop-up's own slot, else the slot being registered; null for none.
    const VUserInterfaceItem* EntrySlot() const;
    void SetSlotMark(const VUserInterfaceItem& slot, uint8_t mark) const;
    void SetFeeText(int32_t rate) const;

    // Bookmarks.
    // The item id of a row of the interest list; 0, with a log line, for a row outside it.
    static int32_t BookmarkInterestAt(int32_t row, const char* caller);
    void OnClickExchangeBookmarkBtn(const VOnExternalInterfaceCall& call);
    void OnClickExchangeBookmarkPopupMackBtn(const VOnExternalInterfaceCall& call);
    void OnClickExchangeBookmarkPopupConfirm(const VOnExternalInterfaceCall& call);
    void OnClickExchangeBookmarkPopupCancle(const VOnExternalInterfaceCall& call);
    void OnClickExchangeBookmarkPopupList(const VOnExternalInterfaceCall& call);
    void OnClickExchangeSearchBookmack(const VOnExternalInterfaceCall& call);

    // Tooltips and try-on.
    void OnOverExchangeSearchIcon(const VOnExternalInterfaceCall& call);
    void OnOverExchangeEntryListIcon(const VOnExternalInterfaceCall& call);
    void OnOverExchangeBuyPopupIcon(const VOnExternalInterfaceCall& call);
    void OnOverExchangeEntryPopupIcon(const VOnExternalInterfaceCall& call);
    void OnOverExchangeStandbyPopupIcon(const VOnExternalInterfaceCall& call);
    void OnOverExchangeBookmarkPopupList(const VOnExternalInterfaceCall& call);
    void OnOverExchangeSellListIcon(const VOnExternalInterfaceCall& call);
    void OnOverExchangeEntryPopupUserItem(const VOnExternalInterfaceCall& call);
    void OnOutTooltip(const VOnExternalInterfaceCall& call);
    // Preview (ExchangeDialogPreview.cpp).
    void OnClickExchangeSearchIcon(const VOnExternalInterfaceCall& call);
    void OnMouseDownArrowRight(const VOnExternalInterfaceCall& call);
    void OnMouseUpArrowRight(const VOnExternalInterfaceCall& call);
    void OnMouseDownArrowLeft(const VOnExternalInterfaceCall& call);
    void OnMouseUpArrowLeft(const VOnExternalInterfaceCall& call);
    void OnOverExchangePreviewArea(const VOnExternalInterfaceCall& call);
    void TryOnEquipment(CPlayer& model, const tb_Item& row, const tb_Item_Classify& classify);
    void TryOnAppearancePiece(CPlayer& model, const tb_Item& row, const tb_Item_Classify& classify);
    // The looks the local player shows: each applied look, else its base look.
    static std::array<int16_t, 4> OwnLooks();
    void ListenToMouse(bool listen);
    void ShowEntryTooltip(const STItemInfo& item) const;
    void ShowPlainTooltip(int32_t itemId) const;

    bool m_bBookmarkPopupOpen = false;
    bool m_bBuyPopupOpen = false;
    bool m_bEntryPopupOpen = false;
    bool m_bStandbyPopupOpen = false;
    VUserInterfaceItem m_PopupItemSlot;
    // The standby and the registration pop-up keep a copy of their slot; the inventory's or bank's own slot is
    // found again by its server id whenever its mark changes.
    std::optional<VUserInterfaceItem> m_StandbySlot;
    std::optional<VUserInterfaceItem> m_EntrySlot;
    // The search result of the buy pop-up, by its id; 0 for none.
    int32_t m_iBuyEntryId = 0;
    bool m_bPriceHistoryReady = false;
    bool m_bPriceHistoryShown = false;
    std::vector<int32_t> m_aBookmarkSelection;
    int32_t m_iCurrentTab = 0;
    std::u16string m_strSearchText;
    int32_t m_iSearchPageCount = 1;
    int32_t m_iEntryPage = 1;
    int32_t m_iEntryPageCount = 1;
    ExchangeSearchCondition m_SearchCondition;
    ExchangeSearchCondition m_LastSearchCondition;
    std::array<int32_t, kClassRows> m_aClassDropdownId{};
    bool m_bSearchListVisible = false;
    int32_t m_iSelectedSearchEntry = 0;
    std::array<std::map<int32_t, std::unique_ptr<ExchangeRemainTime>>, 2> m_mapRemainTime;
    bool m_bReservedEntryPopup = false;
    int32_t m_iReservedTab = 0;
    int64_t m_money = 0;
    FittingPreview m_Preview;
    uint32_t m_previewPlayerId = 0;
    int32_t m_iPreviewClass = 7;
    std::map<int32_t, uint32_t> m_mapPreviewPlayerId;
    std::map<int32_t, CItem> m_mapPreviewEquip;
    std::array<int16_t, 4> m_aPreviewAppearance{};
    bool m_bMouseHeard = false;
};
