#pragma once
// HUD widget 16 of the in-game panel, the cash shop (movie "cashshop", clip "CashShop"): a full-screen window in
// which the player browses the server's catalogue page by page, keeps a cart, saves costume sets and buys. It
// answers whether it is shown from its own flag, not from its movie. All item data lives in its catalogue; the
// window turns the server's messages into catalogue changes and redraws, and the player's clicks into checks
// and requests. Opened before its movie is there, it reserves the open, has the panel load the movie and
// finishes the open once the movie is up.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/UI/CashShop/CashItemCatalogue.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/FittingPreview.h"
#include "Platform/Engine/VisCallback.h"

class CBatchObject;
class CPlayer;
struct tb_Gesture;
struct tb_Item;

class CashShopUI_cl : public UIObjectOf<CashShopUI_cl, QuillmarshUIBase_cl>, public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kWidgetIndex = 16;
    static constexpr DialogSlot kSlot{{u"cashshop"}, {}, 0, DialogSlot::kOnDemand};
    static constexpr const char* kClassName = "CashShopUI_cl";
    static constexpr const char* kRootClip = "CashShop";
    static constexpr const char* kLoadCallback = "onLoadCashShop";
    static const MovieCallbackRows<CashShopUI_cl> kCallbacks;
    // The refusal pop-ups of the cart, the result pop-ups of a purchase and the box naming what was bought.
    static constexpr uint16_t kResultPopup = 45000;
    static constexpr uint16_t kBoughtNamesBox = 45117;
    static constexpr uint16_t kCubeResultPopup = 45120;
    static constexpr float kPageRefreshSeconds = 60.0f;
    static constexpr int32_t kAllClasses = 0;

    CashShopUI_cl();
    ~CashShopUI_cl() override;

    void Initialize() override;
    void Deinitialize() override;
    void Update(float timeDelta) override;
    void SetVisible(bool visible) override;
    bool GetVisible() const override { return m_bVisible; }
    void ProcessToggleReservation() override;
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    void UnregisterCallbacks() override;
    // The escape key closes the buy pop-up when it is up, else the whole shop.
    bool OnEscapeEvent() override;
    // Content 4 is the shop: switched off, an open shop closes and none opens until it is on again.
    void SetEnableContents(int32_t index, bool enable) override;

    // Whether the play scene is the current scene, outside which the shop does no per-frame work; start-up binds
    // it, unbound the shop does none.
    static void SetPlaySceneQuery(std::function<bool()> query);

    void InitMovie();
    void RegisterPreviewBitmap() const;
    CashItemCatalogue& Catalogue() { return m_Catalogue; }
    const CashItemCatalogue& Catalogue() const { return m_Catalogue; }

    // What the server sends.
    void OnCashItemsLoaded(const STCashProductList& list, bool lastPart);
    void OnCashItemsUpdated(const STCashProductList& list, bool lastPart);
    void OnTabOrder(const STCashTabList& list);
    void OnBuyCounts(const STCashBuyCountInfo& list);
    void OnBannersLoaded(const STCashBannerList& list);
    void OnCostumeSetsLoaded(const STCashSetList& list);
    void OnCostumeSetStored(const STCashSetInfo& set);
    void OnCostumeSetDeleted(int32_t index);
    void OnBuyResult(const std::vector<int32_t>& itemIds, bool gift);
    void OnItemsBought(const STItemAppearanceInfo& records);
    void OnAppearanceLoaded(const STItemAppearanceInfo& records);
    // The appearance each group changed to (0 for a group that stayed), the reply to putting one on.
    void SetSelectFashionItem(const std::array<int16_t, 4>& changes);
    void OnItemMoved();
    void OnOwnedItemsChanged();
    void ResetForLogin();
    // The server's cash update draws the balance again; a new appearance redraws the lists. Each redraw is
    // counted and logged.
    void RefreshCash();
    int32_t GetCashRefreshCount() const { return m_cashRefreshCount; }
    void RefreshLists();
    int32_t GetListRefreshCount() const { return m_listRefreshCount; }

    // The main page, categories and item pages.
    void SetMainPageText() const;
    void SetMainCategory() const;
    void SetSubCategoryString(int32_t categoryIndex) const;
    void SetClassDropdown();
    void SelectClassDropDown(int32_t classId);
    void ChangeCategory(int32_t categoryId, int32_t subCategoryId);
    void MakeNormalItemPageBtn(bool featured) const;
    void SetNormalItemPage(int32_t page, bool featured) const;
    void ClearNormalItemListOnNormalPage() const;
    void AddNormalItems(int32_t page, bool featured);
    static std::u16string FormatRemainTime(int64_t seconds);
    // A UI text, "NoneStr" when the table lacks it.
    static std::u16string ShopUIText(uint16_t id);
    void SetCash() const;
    void SetBuyCash() const;
    void SetEnableBtnRefreshCash(bool enable) const;

    // The cart, the buy list and the pop-ups.
    void SetBuyPopupString() const;
    void OpenBuyPopup(bool open) const;
    void AddBuyItemList() const;
    void ClearBuyItemList() const;
    void RefreshCart() const;
    void AddCart(const CashItemInfo* product) const;
    void ClearCart() const;
    void OpenGiftPopup(bool open) const;
    void OpenSetSavePopup(bool open) const;
    void OpenSetManagePopup(bool open);
    void SetManagePopupItems(int32_t setIndex);
    // Sends the cart to the server as set 0.
    void StoreCart() const;

    // The preview scene and the fitting model (CashShopPreview.cpp).
    void OpenShop();
    void CloseShop();
    void FocusShopForPad();
    CPlayer* GetPreviewPlayer(int32_t classId);
    // The fitting model on show; null while the shop shows none.
    CPlayer* PreviewPlayer() const;
    void ApplyPreviewLook();
    void EquipPreviewItem(const tb_Item* item, uint8_t slotType);
    const FittingPreview& Preview() const { return m_Preview; }
    CBatchObject* PreviewObject() const { return m_pPreviewObject.get(); }

    // The fitting lists, gestures and preview buttons (CashShopFitting.cpp).
    void MakeFashionList() const;
    void MakeCostumeList() const;
    void MakeGestureBtnList(int32_t classId);
    void SetItemSelected() const;
    void SetShowCostumeBtn(bool show);
    void SetPreviewBtnEnable(bool first, bool second, bool third, bool fourth) const;
    void SetMouseControl(bool on) const;
    void SetBannerChangeBtnVisible(bool visible) const;
    void LoadLocalBanner() const;
    struct GestureEntry
    {
        int32_t kind = 0;
        std::array<std::u16string, 3> texts;
        bool fromSet = false;
        uint16_t nameTextId = 0;
    };
    const std::vector<GestureEntry>& GetGestureList() const { return m_aGestureList; }
    // The four looks of an appearance request as the one 64-bit field it travels in, group 0 lowest.
    static int64_t AppearanceEquipValue(const std::array<int16_t, 4>& looks);
    // The tooltip of a fashion list's icon, in the shop and on the equipment window's fashion tab.
    static void ShowFashionIconTooltip(const CashItemCatalogue& catalogue, int32_t kind, const std::string& id);

    // The Enter that ends an IME composition also reaches the search box: the search call it makes is ignored,
    // and the one after it searches again.
    void ClearSearchReady() { m_bSearchReady = false; }

    // The server refused a purchase or a gift: its pop-ups close.
    void OnBuyRefused();

    // The balance and the banners.
    void OnCashRefreshed();
    // False without banners, while the banner page still loads or when no banner's page may be loaded; an index
    // before the first shows the last, one past the last the first.
    bool ShowBanner(int32_t index, int32_t direction = 1);
    void DisplayBanner(const STCashBannerInfo& banner);
    int32_t GetBannerIndex() const { return m_iBannerIndex; }
    int32_t GetBannerPageId() const { return m_iBannerPageId; }
    const std::string& GetBannerUrl() const { return m_strBannerUrl; }
    // The costume-set replies still awaited after a set was put on.
    int32_t GetEquipSetReplies() const { return m_iEquipSetReplies; }
    bool IsEquippingSet() const { return m_bEquippingSet; }

    int32_t GetMainCategory() const { return m_iMainCategory; }
    int32_t GetSubCategory() const { return m_iSubCategory; }
    int32_t GetPage() const { return m_iPage; }
    int32_t GetClassFilter() const { return m_iClassFilter; }
    int32_t GetPreviewClass() const { return m_iPreviewClass; }
    bool IsSearchMode() const { return m_bSearchMode; }
    bool IsMovieInitialized() const { return m_bMovieInitialized; }
    bool IsShowingCostume() const { return m_bShowCostume; }
    const std::vector<int32_t>& GetClassDropdown() const { return m_aClassDropdown; }

private:
    // Browsing and the cart (the player's clicks).
    void OnClickMainCategory(const VOnExternalInterfaceCall& call);
    void OnClickSubCategory(const VOnExternalInterfaceCall& call);
    void OnClickClose(const VOnExternalInterfaceCall& call);
    void OnClassDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void OnClickSearch(const VOnExternalInterfaceCall& call);
    void OnClickNormalItemPage(const VOnExternalInterfaceCall& call);
    void OnClickAddCart(const VOnExternalInterfaceCall& call);
    void OnClickRemoveCartItem(const VOnExternalInterfaceCall& call);
    void OnClickClearCart(const VOnExternalInterfaceCall& call);
    void OnClickBuyEquipItem(const VOnExternalInterfaceCall& call);
    void OnOverPreviewArea(const VOnExternalInterfaceCall& call);
    // The fitting model's controls (CashShopFittingControls.cpp).
    void OnClickPreviewItem(const VOnExternalInterfaceCall& call);
    void OnClickPreviewTurn(const VOnExternalInterfaceCall& call);
    void OnClickPreviewReset(const VOnExternalInterfaceCall& call);
    void OnClickShowCostume(const VOnExternalInterfaceCall& call);
    void OnClickHideCostume(const VOnExternalInterfaceCall& call);
    void OnClickFashionItemSelect(const VOnExternalInterfaceCall& call);
    void OnClickGestureBtn(const VOnExternalInterfaceCall& call);
    void ShowFurniture(const CashItemInfo& product);
    void ShowModelAgain();
    void SwitchPreviewModel(int32_t oldClass);
    void SelectFashionLook(int32_t group, int32_t lookId);
    void SelectOwnedItem(int64_t serverId);
    void OnMouseButton(int32_t button, bool down);
    bool AcceptsGesture(const tb_Gesture* gesture, int32_t stance) const;
    void AddGesture(const tb_Gesture& gesture, bool fromSet);

    // The purchase and the gift.
    void OnClickItemBuy(const VOnExternalInterfaceCall& call);
    void OnClickBuyAll(const VOnExternalInterfaceCall& call);
    void OnClickBuyPopupBuy(const VOnExternalInterfaceCall& call);
    void OnClickBuyPopupCancel(const VOnExternalInterfaceCall& call);
    void OnClickBuyItemRemove(const VOnExternalInterfaceCall& call);
    void OnClickBuyPopupUpdateOption(const VOnExternalInterfaceCall& call);
    void OnClickItemGift(const VOnExternalInterfaceCall& call);
    void OnClickGiftPopupBuy(const VOnExternalInterfaceCall& call);
    void OnClickGiftPopupCancel(const VOnExternalInterfaceCall& call);
    void OpenFilledBuyPopup(bool fromCart);
    void CloseBuyPopup();
    void CloseGiftPopup();

    // The costume sets.
    void OnClickSetManageOpen(const VOnExternalInterfaceCall& call);
    void OnClickSetManageClose(const VOnExternalInterfaceCall& call);
    void OnSetListIndexChange(const VOnExternalInterfaceCall& call);
    void OnClickSetManageSave(const VOnExternalInterfaceCall& call);
    void OnSetSaveDropdownSelect(const VOnExternalInterfaceCall& call);
    void OnSetSaveCancel(const VOnExternalInterfaceCall& call);
    void OnClickSaveSet(const VOnExternalInterfaceCall& call);
    void OnEquipSet(const VOnExternalInterfaceCall& call);
    void OnDeleteSet(const VOnExternalInterfaceCall& call);
    bool PutOnCostumeSet(const std::vector<int32_t>& productIds);

    // The balance, the banners and the tooltips.
    void OnClickBuyCash(const VOnExternalInterfaceCall& call);
    void OnClickRefreshCash(const VOnExternalInterfaceCall& call);
    void OnClickBannerChange(const VOnExternalInterfaceCall& call);
    void OnClickBanner(const VOnExternalInterfaceCall& call);
    void OnShopIconMouseOver(const VOnExternalInterfaceCall& call);
    void OnShopIconMouseOut(const VOnExternalInterfaceCall& call);
    void OnShopFashionIconMouseOver(const VOnExternalInterfaceCall& call);
    void RotateBanner(float now);
    void ReleaseBannerPage();
    void ListenToEngine(bool listen);
    // The banner page takes the input focus while the shop is open and gives it back when it closes.
    void FocusBannerPage(bool focus) const;
    void ShowFirstBanner();

    const CashCategory* CurrentCategory() const;
    int32_t CurrentSubCategoryId() const;
    bool CurrentIsFeatured() const;
    void RedrawList(bool featured) const;
    void ApplyCostumeRule(int32_t subCategoryId);
    void RunFrameStep();
    void OpenRefusal(uint16_t popupId) const;

    CashItemCatalogue m_Catalogue;
    int32_t m_iClassFilter = kAllClasses;
    int32_t m_iMainCategory = 0;
    int32_t m_iSubCategory = 0;
    int32_t m_iPage = 0;
    int32_t m_iBuyCartIndex = -1;
    int32_t m_iSetManageIndex = -1;
    bool m_bBuyFromCart = false;
    bool m_bVisible = false;
    bool m_bMovieInitialized = false;
    bool m_bShowCostume = true;
    bool m_bEquippingSet = false;
    int32_t m_iEquipSetReplies = 0;
    bool m_bSearchMode = false;
    bool m_bSearchReady = true;
    int32_t m_iPreviewClass = CashItemCatalogue::kNoClass;
    std::vector<int32_t> m_aClassDropdown;
    std::map<int32_t, uint32_t> m_mapPreviewPlayerId;
    float m_fLastPageRefresh = 0.0f;
    float m_fCashRefreshTime = 0.0f;
    bool m_bCashRefreshPending = false;
    bool m_bCashRefreshAllowed = true;
    // The banner strip: the page's view id (-1 while there is none), its place in the movie and what it shows.
    int32_t m_iBannerPageId = -1;
    int32_t m_iWebAreaX = 0;
    int32_t m_iWebAreaY = 0;
    int32_t m_iWebAreaWidth = 700;
    int32_t m_iWebAreaHeight = 178;
    std::string m_strWebAreaName = "web_area";
    int32_t m_iBannerIndex = 0;
    float m_fBannerStartTime = 0.0f;
    std::string m_strBannerUrl;
    FittingPreview m_Preview;
    uint32_t m_previewPlayerId = 0;
    std::unique_ptr<CBatchObject> m_pPreviewObject;
    std::vector<GestureEntry> m_aGestureList;
    int32_t m_cashRefreshCount = 0;
    int32_t m_listRefreshCount = 0;
};
