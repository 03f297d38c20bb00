#pragma once
// The cash shop's model: every product of tb_CashShop that the server's load lets through, with its price options
// and sale state, the category tree, the filtered and sorted lists the window pages through, the featured list,
// the banners and bought counts, and what the cart, the purchase list, the fitting models and the saved costume
// sets keep. It sends nothing; the window that owns it does.
//
// A completed load replaces every product. The cart, the purchase list, the fitting states and the sets keep
// product ids and find their products again on every read, so a reload never leaves them pointing at a product
// that is gone, and a cart or set the server sends before the catalogue shows its products once they arrive.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/UI/CashShop/CashItemRecords.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class CashItemCatalogue
{
public:
    static constexpr size_t kPageSize = 20;
    static constexpr size_t kCartCapacity = 8;
    static constexpr size_t kSetCount = 6;
    static constexpr size_t kSetProducts = 10;
    static constexpr int32_t kNoClass = 7;
    static constexpr int32_t kYoungAge = 15;
    static constexpr int32_t kAdultSubCategory = 1026;

    struct PurchaseEntry
    {
        const CashItemInfo* product = nullptr;
        int32_t option = 0;
    };

    // Loading (the server's product, tab, count and banner messages).
    void LoadCashItems(const std::vector<STCashProductInfo>& items, bool lastPart);
    void UpdateCashItems(const std::vector<STCashProductInfo>& items, bool lastPart);
    void ApplyTabOrder(const std::vector<STCashTabInfo>& tabs);
    void SetBuyCounts(const std::vector<STCashBuyCountEntry>& counts);
    void SetBanners(const std::vector<STCashBannerInfo>& banners) { m_aBanners = banners; }
    const std::vector<STCashBannerInfo>& GetBanners() const { return m_aBanners; }
    bool IsLoaded() const { return m_bLoaded; }
    const CashItemInfo* GetCashItem(int32_t productId) const;
    const std::vector<CashCategory>& GetCategories() const { return m_aCategories; }
    size_t GetProductCount() const { return m_mapItems.size(); }
    // A sale date "Y-M-D h:m:s" as a local time in seconds since 1970; false (with 0) for a text that is not one.
    static bool ParseSaleDate(const std::u16string& text, int64_t& seconds);
    // Whether the product's sale period, if it has one, holds the server time (both ends included).
    static bool IsInSalePeriod(const CashItemInfo& product);
    // The server clock that sale periods and expiries are measured against (seconds since 1970; 0 while the
    // client has none). Start-up binds it; unbound it reads 0.
    static void SetServerClock(std::function<int64_t()> clock);
    static int64_t ServerNow();
    // The local player's class; 0 without a local player.
    static int32_t LocalPlayerClass();

    // The product lists, pages of twenty.
    void BuildItemList(int32_t classId, int32_t mainCategory, int32_t subCategory, const std::u16string* search);
    std::vector<const CashItemInfo*> GetItemPage(int32_t page) const { return Page(m_aItemList, page); }
    int32_t GetItemPageCount() const { return PageCount(m_aItemList); }
    void BuildFeaturedList(int32_t classId);
    std::vector<const CashItemInfo*> GetFeaturedPage(int32_t page) const { return Page(m_aFeaturedList, page); }
    int32_t GetFeaturedPageCount() const { return PageCount(m_aFeaturedList); }
    const std::vector<const CashItemInfo*>& GetVisibleItems() const { return m_aVisibleItems; }

    // The orders of the lists and the category tree.
    static bool LoadOrderLess(const CashItemInfo* a, const CashItemInfo* b);
    static bool ListOrderLess(const CashItemInfo* a, const CashItemInfo* b);

    // The cart and the purchase list.
    CashShopCheckResult AddToCart(int32_t productId);
    void RemoveFromCart(int32_t index);
    void ClearCart() { m_aCart.clear(); }
    // The cart's products that the catalogue holds, in cart order.
    std::vector<const CashItemInfo*> GetCart() const;
    void AddToPurchaseList(int32_t productId);
    void RemoveFromPurchaseList(int32_t index);
    void SetPurchaseOption(int32_t index, int32_t option);
    void ClearPurchaseList() { m_aPurchaseList.clear(); }
    std::vector<PurchaseEntry> GetPurchaseList() const;
    CashShopCheckResult CheckPurchase() const;
    CashShopCheckResult CheckGift() const;
    // The set record that stores the cart on the server: set 0, no name, the cart's product ids then zeros.
    STCashSetInfo CartRecord() const;
    // The purchase list as the purchase and gift requests carry it: each product with its chosen option.
    STCashBuyList PurchaseRecord() const;

    // The saved costume sets (set 0 of the server's messages is the cart).
    void LoadCostumeSets(const std::vector<STCashSetInfo>& records);
    void StoreCostumeSet(const STCashSetInfo& record);
    void DeleteCostumeSet(int32_t index);
    void ClearCostumeSets();
    void RefreshCostumeSetStates(int32_t index);
    CashShopCheckResult CheckEquipCostumeSet(int32_t index) const;
    std::vector<CostumeSet> GetCostumeSets() const;
    bool IsProductOwned(const CashItemInfo* product) const;
    bool IsAppearanceOwned(const CashItemInfo* product) const;

    // The fitting models, per class.
    void ResetPreview(int32_t classId);
    void ClearPreviews() { m_mapFitting.clear(); }
    FittingState& Fitting(int32_t classId) { return m_mapFitting[classId]; }
    const FittingState* FindFitting(int32_t classId) const;
    void TryOnCashItem(int32_t classId, int32_t productId);
    void TakeOffCashItem(int32_t classId, int32_t productId);
    void TryOnAppearance(int32_t classId, int32_t group, int32_t lookId);
    // An owned item's slot on the model (the slot is the owner's, the state only points at it while it shows).
    void TryOnOwnedItem(int32_t classId, const VUserInterfaceItem* slot);
    void TakeOffOwnedItem(int32_t classId, const VUserInterfaceItem* slot);
    // Whether the model of the fitting class wears something of the item slot type.
    bool IsWearingSlotType(uint8_t slotType) const;
    static bool IsSameWearSlot(const tb_Item* a, const tb_Item* b);
    // The owned item tried on, or taken off when the class's model already wears its server id.
    void ToggleOwnedItem(int32_t classId, const VUserInterfaceItem* slot);
    // The equipment window's fashion selection of a class, begun again: on the player's own class its applied
    // looks (the base look where none is applied) and the shape and costume parts the character shows.
    void InitSelection(int32_t classId);
    bool HasSelection(int32_t classId) const { return FindFitting(classId) != nullptr; }
    void SetFittingClass(int32_t classId) { m_iFittingClass = classId; }
    int32_t GetFittingClass() const { return m_iFittingClass; }

    // The owned appearances, by appearance group 0 to 3.
    void LoadOwnedAppearances(const std::vector<STItemSerialShortInfo>& records);
    void AddOwnedAppearances(const std::vector<STItemSerialShortInfo>& records);
    void AddOwnedAppearance(const STItemSerialShortInfo& record);
    bool RemoveExpiredAppearances();
    const OwnedAppearance* FindOwnedAppearance(int32_t lookId) const;
    // What a fashion list of a group shows: the shown look's row first, then the owned looks of the class.
    std::vector<const tb_Appearance*> FashionRows(int32_t group, int32_t shownLook, int32_t classId) const;
    // A look's icon file: its icon name with ".png", empty for a name shorter than two characters.
    static std::u16string FashionIcon(const tb_Appearance& row);
    // The applied looks an own-class choice asks the server for: an owned timed look at its group, 0 (the base
    // look) for a permanent one; a look the player does not own changes nothing.
    std::array<int16_t, 4> AppearanceRequest(std::array<int16_t, 4> applied, int32_t group, int32_t lookId) const;
    const std::map<int32_t, std::vector<OwnedAppearance>>& GetOwnedAppearances() const { return m_mapOwnedAppearances; }

private:
    struct SavedSet
    {
        int32_t nIndex = 0;
        std::u16string strName;
        std::vector<int32_t> aProductIds;
        std::vector<bool> aOwned;
    };
    struct PurchaseChoice
    {
        int32_t productId = 0;
        int32_t option = 0;
    };

    static std::vector<const CashItemInfo*> Page(const std::vector<const CashItemInfo*>& list, int32_t page);
    static int32_t PageCount(const std::vector<const CashItemInfo*>& list);
    bool FillFromTable(uint32_t productId, CashItemInfo& info) const;
    void ApplyServerRecord(const STCashProductInfo& record);
    void RebuildCategories(const std::map<int32_t, std::vector<int32_t>>& subCategories);
    void StoreSet(size_t index, const STCashSetInfo& record);
    void FillCart(const STCashSetInfo& record);
    // After a completed load: the cart's ids go through the cart's checks again and the sets keep only the
    // products the catalogue holds, so that every index the movie sends counts the products it was shown.
    void ResolveSavedProducts();
    bool OwnsLook(int32_t lookId) const;
    void ClearTriedLooks(FittingState& state, const CashItemInfo& product) const;
    void WearOwnEquipment(FittingState& state, int32_t classId, bool shownOnly) const;
    void WearDefaultOutfit(FittingState& state, int32_t classId);
    void SetTriedLooks(FittingState& state, const CashItemInfo& product) const;

    bool m_bLoaded = false;
    std::vector<CashCategory> m_aCategories;
    std::map<int32_t, CashItemInfo> m_mapItems;
    std::vector<const CashItemInfo*> m_aItemList;
    std::vector<int32_t> m_aCart;
    std::map<int32_t, FittingState> m_mapFitting;
    // The creation outfit each class's model wears when the class is not the player's (row = class id); the
    // fitting states point into it, so it never moves.
    static constexpr size_t kOutfitClasses = 7;
    static constexpr size_t kOutfitSlots = 5;
    std::array<std::array<VUserInterfaceItem, kOutfitSlots>, kOutfitClasses> m_apDefaultOutfit;
    std::vector<SavedSet> m_aCostumeSets;
    std::vector<PurchaseChoice> m_aPurchaseList;
    std::vector<const CashItemInfo*> m_aFeaturedCandidates;
    std::vector<const CashItemInfo*> m_aFeaturedList;
    std::vector<const CashItemInfo*> m_aVisibleItems;
    int32_t m_iFittingClass = kNoClass;
    std::map<int32_t, std::vector<OwnedAppearance>> m_mapOwnedAppearances;
    std::vector<STCashBannerInfo> m_aBanners;
    std::vector<STCashProductInfo> m_aPendingServerItems;
};
