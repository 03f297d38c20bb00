#pragma once
// What the cash-item catalogue keeps of a product, a category tab, a saved costume set, an owned appearance and
// the fitting model of one class, and the numbered answers of its checks.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct tb_Item;
struct tb_Item_Classify;
struct tb_item_script;
struct tb_Appearance;
class VUserInterfaceItem;

// One price choice of a product; options are numbered from 0 in list order and the purchase request names one.
struct CashItemPriceOption
{
    int32_t nOptionItemId = 0;
    int32_t nAmount = 0;
    int32_t nListPrice = 0;
    int32_t nPrice = 0;
};

struct CashItemInfo
{
    int32_t nProductId = 0;
    int32_t nItemId = 0;
    int32_t nBillingId = 0;
    int32_t nMainCategory = 0;
    int32_t nSubCategory = 0;
    uint32_t nSortOrder = 0;
    int32_t nAmountUnit = 1;
    bool bOnSale = true;
    bool bBadge1 = false;
    bool bBadge2 = false;
    bool bBadge3 = false;
    bool bGiftable = false;
    bool bBuyLimited = false;
    int32_t nBuyLimitKind = 0;
    int32_t nBuyLimitCount = 0;
    int32_t nBoughtCount = 0;
    bool bSalePeriod = false;
    int64_t tSaleStart = 0;
    int64_t tSaleEnd = 0;
    int32_t nPaymentKind = 0;
    const tb_Item* pItem = nullptr;
    const tb_Item_Classify* pItemClassify = nullptr;
    const tb_item_script* pItemScript = nullptr;
    std::vector<CashItemPriceOption> aPriceOptions;
};

// Element 0 of the category list stands for every product (the featured tab); the others are main categories.
struct CashCategory
{
    bool bAll = false;
    int32_t nCategoryId = 0;
    std::vector<int32_t> aSubCategories;
};

// A saved costume set as shown: the products of its ids that the catalogue holds, and whether each still needs
// buying (false) or not (true).
struct CostumeSet
{
    int32_t nIndex = 0;
    std::u16string strName;
    std::vector<const CashItemInfo*> aItems;
    std::vector<bool> aOwned;
};

struct OwnedAppearance
{
    int32_t nLookId = 0;
    const tb_Appearance* pAppearance = nullptr;
    int64_t tExpire = 0;
    bool bPermanent = false;
    const tb_Item* pItem = nullptr;
};

// What the fitting model of one class wears. Products are kept by id, so that a reload of the catalogue leaves
// nothing pointing at a product that is gone.
struct FittingState
{
    bool bReset = false;
    std::vector<int32_t> aWornProducts;
    std::vector<const VUserInterfaceItem*> aWornSlots;
    std::map<int32_t, int32_t> mapChosenLook;
    std::map<int32_t, int32_t> mapTriedLook;
    int32_t nFurnitureProduct = 0;
};

// The numbered answer of the cart, purchase, gift and costume-set checks.
using CashShopCheckResult = int32_t;
namespace CashShopCheck
{
constexpr CashShopCheckResult kAccepted = 0;
constexpr CashShopCheckResult kNoInventoryRoom = 1;
constexpr CashShopCheckResult kNoCubeRoom = 2;
constexpr CashShopCheckResult kNotEnoughCash = 3;
constexpr CashShopCheckResult kEmptyList = 4;
constexpr CashShopCheckResult kNotGiftable = 5;
constexpr CashShopCheckResult kBuyLimit = 6;
constexpr CashShopCheckResult kPeriodOver = 7;
constexpr CashShopCheckResult kOtherClass = 8;
constexpr CashShopCheckResult kAppearanceOwned = 9;
constexpr CashShopCheckResult kUnknownOrNotOnSale = 10;
constexpr CashShopCheckResult kAppearanceInCart = 11;
constexpr CashShopCheckResult kCartFull = 12;
constexpr CashShopCheckResult kOtherPayment = 13;
constexpr CashShopCheckResult kBadSet = 14;
} // namespace CashShopCheck
