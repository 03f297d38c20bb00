// The cart and the purchase list of the catalogue, and the checks made before a product enters the cart and
// before a purchase or gift is sent.
#include "GameClient/UI/CashShop/CashItemCatalogue.h"

#include <algorithm>
#include <map>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

namespace
{
// Compared with itemType, while kCartClassBoundAppearanceKind and kCartCubeKind are compared with
// inventoryKind, so these numbers are not interchangeable.
constexpr uint8_t kCartCartAppearanceType = 19;
constexpr uint8_t kCartClassBoundAppearanceKind = 12;
constexpr uint8_t kCartCubeKind = 9;
// Inventory kinds and the inventory tab that receives them, in the order the room is checked.
constexpr std::pair<uint8_t, int32_t> kCartTabOfKind[] = {{0, 2}, {13, 13}, {2, 4}};

bool CartIsCartAppearance(const CashItemInfo& product)
{
    return product.pItemClassify && product.pItemClassify->itemType == kCartCartAppearanceType;
}

// Widened to 64 bits so that it compares directly with the 64-bit total of a purchase. Without a
// local player the result is 0, and a list with a positive total then fails the cash check.
int64_t CartPlayerCash()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me ? int64_t{me->Status().Wallet().GetCash()} : 0;
}

// Null when the stored option is outside the product's price options: with two options, 0 and 1
// resolve and 2 does not. CartGatherPurchase then adds neither a price nor an item for that entry.
const CashItemPriceOption* CartChosenOption(const CashItemCatalogue::PurchaseEntry& entry)
{
    const auto& options = entry.product->aPriceOptions;
    if (entry.option < 0 || static_cast<size_t>(entry.option) >= options.size()) return nullptr;
    return &options[static_cast<size_t>(entry.option)];
}

// Shared by the cart and the purchase list, whose element types differ. An index at or past the
// end leaves the list as it is.
void CartRemoveAt(auto& list, int32_t index)
{
    const size_t at = static_cast<size_t>(std::max(index, 0));
    if (at < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
}

// What a purchase or gift check gathers over the purchase list.
struct CartPurchaseFacts
{
    int64_t total = 0;
    // Number of chosen option items per inventory kind. Only kinds that have a room check are
    // entered, so a missing key means that no room is needed.
    std::map<uint8_t, int32_t> itemsOfKind;
    bool notOnSale = false;
    bool periodOver = false;
    bool overLimit = false;
    bool owned = false;
    bool otherClass = false;
    bool notGiftable = false;
};
} // namespace

// Nothing is stored until every check has passed, so a refused product leaves the cart unchanged.
// The first failing check decides the result the caller sees.
CashShopCheckResult CashItemCatalogue::AddToCart(int32_t productId)
{
    if (m_aCart.size() >= kCartCapacity) return CashShopCheck::kCartFull;
    const CashItemInfo* product = GetCashItem(productId);
    if (!product) return CashShopCheck::kUnknownOrNotOnSale;
    const bool appearance = CartIsCartAppearance(*product);
    if (appearance)
    {
        // The class is tested before ownership because both need the item row; an appearance
        // without one is refused here, before pItem is read for its look.
        if (!product->pItem || LocalPlayerClass() != product->pItem->classId) return CashShopCheck::kOtherClass;
        if (OwnsLook(product->pItem->LookId())) return CashShopCheck::kAppearanceOwned;
    }
    int32_t copies = 0;
    for (const CashItemInfo* entry : GetCart())
    {
        // This test comes before the payment test and covers appearances only; other products may
        // be in the cart several times and are counted in copies instead. Comparing pointers works
        // because GetCart resolves ids through the same GetCashItem call.
        if (entry == product && appearance) return CashShopCheck::kAppearanceInCart;
        // Every accepted product passes this test against the entries already there, which keeps
        // the cart to a single payment kind.
        if (entry->nPaymentKind != product->nPaymentKind) return CashShopCheck::kOtherPayment;
        if (entry == product) ++copies;
    }
    // The 1 stands for the copy being added. With a limit of 3, 1 bought and 1 in the cart, 3 < 1
    // + 1 + 1 is false and the product is accepted; with 2 in the cart, 3 < 4 refuses it.
    if (product->bBuyLimited && product->nBuyLimitCount < product->nBoughtCount + copies + 1)
        return CashShopCheck::kBuyLimit;
    m_aCart.push_back(productId);
    return CashShopCheck::kAccepted;
}

void CashItemCatalogue::RemoveFromCart(int32_t index)
{
    CartRemoveAt(m_aCart, index);
}

// Ids are stored and resolved again on each call, so a product the catalogue no longer finds drops
// out of the result while its id stays in m_aCart.
std::vector<const CashItemInfo*> CashItemCatalogue::GetCart() const
{
    std::vector<const CashItemInfo*> cart;
    for (const int32_t id : m_aCart)
        if (const CashItemInfo* product = GetCashItem(id)) cart.push_back(product);
    return cart;
}

STCashSetInfo CashItemCatalogue::CartRecord() const
{
    STCashSetInfo record;
    size_t at = 0;
    // Filled from the front without a bounds test; the capacity check in AddToCart is what limits
    // how many products arrive here.
    for (const CashItemInfo* product : GetCart())
        record.goods[at++] = product->nProductId;
    return record;
}

STCashBuyList CashItemCatalogue::PurchaseRecord() const
{
    STCashBuyList record;
    // The option is narrowed to 8 bits. It starts at 0 and SetPurchaseOption accepts only indexes
    // that exist in the product's price options.
    for (const PurchaseEntry& entry : GetPurchaseList())
        record.products.push_back({entry.product->nProductId, static_cast<uint8_t>(entry.option)});
    return record;
}

// Only the existence of the product is tested here. Sale state, limits, cash and room wait for
// CheckPurchase or CheckGift, and the same product may be added more than once.
void CashItemCatalogue::AddToPurchaseList(int32_t productId)
{
    if (GetCashItem(productId)) m_aPurchaseList.push_back({productId, 0});
}

void CashItemCatalogue::RemoveFromPurchaseList(int32_t index)
{
    CartRemoveAt(m_aPurchaseList, index);
}

void CashItemCatalogue::SetPurchaseOption(int32_t index, int32_t option)
{
    const size_t at = static_cast<size_t>(std::max(index, 0));
    if (at >= m_aPurchaseList.size()) return;
    const CashItemInfo* product = GetCashItem(m_aPurchaseList[at].productId);
    // An option the product does not have is ignored and the earlier choice stays, so the stored
    // index can be used to look up a price.
    if (product && option >= 0 && static_cast<size_t>(option) < product->aPriceOptions.size())
        m_aPurchaseList[at].option = option;
}

std::vector<CashItemCatalogue::PurchaseEntry> CashItemCatalogue::GetPurchaseList() const
{
    std::vector<PurchaseEntry> list;
    for (const PurchaseChoice& choice : m_aPurchaseList)
        if (const CashItemInfo* product = GetCashItem(choice.productId)) list.push_back({product, choice.option});
    return list;
}

namespace
{
// Goes through the whole list without stopping at a problem, so that each check can pick its own
// order of refusal from the same facts.
CartPurchaseFacts CartGatherPurchase(const std::vector<CashItemCatalogue::PurchaseEntry>& list, int32_t playerClass,
                             const CashItemCatalogue& catalogue)
{
    CartPurchaseFacts facts;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const int64_t now = CashItemCatalogue::ServerNow();
    for (const CashItemCatalogue::PurchaseEntry& entry : list)
    {
        const CashItemInfo& product = *entry.product;
        if (const CashItemPriceOption* option = CartChosenOption(entry))
        {
            facts.total += option->nPrice;
            const tb_Item* item = tables.GetItem(static_cast<uint32_t>(option->nOptionItemId));
            const tb_Item_Classify* classify = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
            // Kinds 0, 2 and 13 are read by CartInventoryLacksRoom through kCartTabOfKind, kind 9
            // by CartCubeLacksRoom. A new kind has to be added both here and in one of those, or
            // its room goes unchecked.
            if (classify && (classify->inventoryKind == 0 || classify->inventoryKind == 2 ||
                             classify->inventoryKind == kCartCubeKind || classify->inventoryKind == 13))
                ++facts.itemsOfKind[classify->inventoryKind];
        }
        facts.notOnSale |= !product.bOnSale;
        // The end time itself is already outside the period: a sale ending at 1000 is over when
        // now is 1000.
        facts.periodOver |= product.bSalePeriod && product.tSaleEnd <= now;
        const auto copies = std::count_if(list.begin(), list.end(), [&product](const auto& other)
                                          { return other.product->nProductId == product.nProductId; });
        // copies includes this entry, so no 1 is added as in AddToCart. With a limit of 2, 1
        // bought and 2 in the list, 2 < 3 sets the flag.
        facts.overLimit |= product.bBuyLimited && product.nBuyLimitCount < product.nBoughtCount + copies;
        facts.notGiftable |= !product.bGiftable;
        // Ownership and class matter only for this inventory kind; for other products both flags
        // stay as they were.
        if (product.pItem && product.pItemClassify && product.pItemClassify->inventoryKind == kCartClassBoundAppearanceKind)
        {
            facts.owned |= catalogue.FindOwnedAppearance(product.pItem->LookId()) != nullptr;
            facts.otherClass |= product.pItem->classId != playerClass;
        }
    }
    return facts;
}

bool CartInventoryLacksRoom(const std::map<uint8_t, int32_t>& itemsOfKind)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    for (const auto& [kind, tab] : kCartTabOfKind)
    {
        const auto needed = itemsOfKind.find(kind);
        if (needed == itemsOfKind.end()) continue;
        // A missing dialog counts as no room, so a purchase is refused when the space can't be
        // verified. Two items of kind 2, for example, ask tab 4 for room for 2.
        if (!inventory || inventory->FindEmptySlot(tab, needed->second) == -1) return true;
    }
    return false;
}

bool CartCubeLacksRoom(const std::map<uint8_t, int32_t>& itemsOfKind)
{
    const auto needed = itemsOfKind.find(kCartCubeKind);
    if (needed == itemsOfKind.end()) return false;
    const CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
    return !cube || cube->FindEmptySlot(needed->second) == -1;
}
} // namespace

// Facts are reported in a fixed order: cash, then room, then the state of the products. A list
// that is both too expensive and off sale is therefore reported as kNotEnoughCash. Cash equal to
// the total is enough.
CashShopCheckResult CashItemCatalogue::CheckPurchase() const
{
    const std::vector<PurchaseEntry> list = GetPurchaseList();
    if (list.empty()) return CashShopCheck::kEmptyList;
    const CartPurchaseFacts facts = CartGatherPurchase(list, LocalPlayerClass(), *this);
    if (CartPlayerCash() < facts.total) return CashShopCheck::kNotEnoughCash;
    if (CartInventoryLacksRoom(facts.itemsOfKind)) return CashShopCheck::kNoInventoryRoom;
    if (CartCubeLacksRoom(facts.itemsOfKind)) return CashShopCheck::kNoCubeRoom;
    if (facts.notOnSale) return CashShopCheck::kUnknownOrNotOnSale;
    if (facts.periodOver) return CashShopCheck::kPeriodOver;
    if (facts.overLimit) return CashShopCheck::kBuyLimit;
    if (facts.owned) return CashShopCheck::kAppearanceOwned;
    if (facts.otherClass) return CashShopCheck::kOtherClass;
    return CashShopCheck::kAccepted;
}

// Uses the same facts as CheckPurchase but does not read itemsOfKind, owned or otherClass, so the
// sender's room, looks and class have no influence on a gift.
CashShopCheckResult CashItemCatalogue::CheckGift() const
{
    const std::vector<PurchaseEntry> list = GetPurchaseList();
    if (list.empty()) return CashShopCheck::kEmptyList;
    const CartPurchaseFacts facts = CartGatherPurchase(list, LocalPlayerClass(), *this);
    if (CartPlayerCash() < facts.total) return CashShopCheck::kNotEnoughCash;
    if (facts.periodOver) return CashShopCheck::kUnknownOrNotOnSale;
    if (facts.notOnSale) return CashShopCheck::kNotGiftable;
    if (facts.overLimit) return CashShopCheck::kBuyLimit;
    if (facts.notGiftable) return CashShopCheck::kNotGiftable;
    return CashShopCheck::kAccepted;
}

bool CashItemCatalogue::OwnsLook(int32_t lookId) const
{
    return FindOwnedAppearance(lookId) != nullptr;
}
