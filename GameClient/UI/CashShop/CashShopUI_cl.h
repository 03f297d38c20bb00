#pragma once
// HUD widget 16 of the in-game panel, the cash shop (movie "cashshop"). It answers whether it is shown from its
// own flag, not from its movie. So far it keeps what the server sends of the catalogue (products, tabs, purchase
// counts, banners, saved fashion sets and bought appearances) and tells the player how a purchase ended; the
// widget itself grows with its feature. The panel creates it and gives it its movie.
#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/InGame/OwnShownFlag.h"

class CashShopUI_cl : public UIObjectOf<CashShopUI_cl, OwnShownFlag<QuillmarshUIBase_cl>>
{
public:
    static constexpr int32_t kWidgetIndex = 16;
    static constexpr DialogSlot kSlot{{u"cashshop"}, {}, 0, DialogSlot::kOnDemand};
    // The result pop-up of a purchase or gift, and the box naming what was bought.
    static constexpr uint16_t kResultPopup = 45000;
    static constexpr uint16_t kBoughtNamesBox = 45117;

    static constexpr const char* kClassName = "CashShopUI_cl";

    // A load that starts a new catalogue replaces the products; any other load adds to them.
    void LoadProducts(const STCashProductList& list, bool newCatalogue);
    // Each product replaces the one with its id, or joins the catalogue.
    void UpdateProducts(const STCashProductList& list, bool newCatalogue);
    const std::vector<STCashProductInfo>& GetProducts() const { return m_products; }
    void SetTabs(const STCashTabList& list) { m_tabs = list.tabs; }
    const std::vector<STCashTabInfo>& GetTabs() const { return m_tabs; }
    void SetBuyCounts(const STCashBuyCountInfo& list) { m_buyCounts = list.entries; }
    const std::vector<STCashBuyCountEntry>& GetBuyCounts() const { return m_buyCounts; }
    void SetBanners(const STCashBannerList& list) { m_banners = list.banners; }
    const std::vector<STCashBannerInfo>& GetBanners() const { return m_banners; }

    // The saved fashion sets, by their index.
    void SetSavedSets(const STCashSetList& list) { m_savedSets = list.sets; }
    // Replaces the set of its index, or adds it.
    void SetSavedSet(const STCashSetInfo& set);
    // The set at the position (counted from 0); false outside the list.
    bool DeleteSavedSet(int32_t index);
    const std::vector<STCashSetInfo>& GetSavedSets() const { return m_savedSets; }

    void AddAppearanceEntries(const STItemAppearanceInfo& list);
    // The fashion view's slots are built anew from the list.
    void SetAppearanceList(const STItemAppearanceInfo& list) { m_appearance = list.entries; }
    const std::vector<STItemSerialShortInfo>& GetAppearanceEntries() const { return m_appearance; }
    // The appearance each customisation kind changed to (0 for a kind that stayed), marked in the fashion view
    // ("SetSelectFashionItem").
    void SetSelectFashionItem(const std::array<int16_t, 4>& changes);
    const std::array<int16_t, 4>& GetSelectedFashion() const { return m_selectedFashion; }

    // Draws the cash balance again, and the category, item and preview lists; each redraw is counted.
    void RefreshCash();
    int32_t GetCashRefreshCount() const { return m_cashRefreshCount; }
    void RefreshLists();
    int32_t GetListRefreshCount() const { return m_listRefreshCount; }

    // Tells the player how a purchase (or a gift) ended and plays the cash sound.
    void ShowPurchaseResult(const std::vector<int32_t>& productIds, bool gift);

private:
    std::vector<STCashProductInfo> m_products;
    std::vector<STCashTabInfo> m_tabs;
    std::vector<STCashBuyCountEntry> m_buyCounts;
    std::vector<STCashBannerInfo> m_banners;
    std::vector<STCashSetInfo> m_savedSets;
    std::vector<STItemSerialShortInfo> m_appearance;
    std::array<int16_t, 4> m_selectedFashion{};
    int32_t m_cashRefreshCount = 0;
    int32_t m_listRefreshCount = 0;
};
