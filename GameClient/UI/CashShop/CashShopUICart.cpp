// The cash shop's cart: the player's additions, removals and the clearing, each followed by the cart stored on
// the server as set 0, and the drawing of the cart, the buy list and the pop-ups.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include <algorithm>

#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The movie receives these texts as one list without their ids, so the order here decides which
// text goes where. An id put in the middle shifts all that follow.
constexpr uint16_t kCartViewBuyPopupTexts[] = {45021, 45022, 45023, 45024, 45174, 45178, 45124,
                                       45125, 45179, 45175, 45176, 45177, 45150, 45180};
constexpr uint16_t kCartViewNoFriendText = 45048;
constexpr uint16_t kCartViewSetSaveFirstText = 45039;
constexpr uint16_t kCartViewEmptySetText = 45049;
constexpr uint16_t kCartViewBuyListCountText = 45173;
constexpr uint16_t kCartViewDayUnitText = 45030;
constexpr uint16_t kCartViewOtherUnitText = 45028;
constexpr uint16_t kCartViewNothingWornPopup = 45111;
constexpr uint16_t kCartViewCartFullPopup = 45110;
constexpr uint16_t kCartViewOtherPaymentPopup = 45126;

std::u16string CartViewIconOf(const CashItemInfo& product)
{
    // A product without a script record gives the bare extension, so the movie still gets a text
    // for the icon.
    return product.pItemScript ? std::u16string(product.pItemScript->iconName) + u".png" : u".png";
}

std::u16string CartViewNameOf(const CashItemInfo& product)
{
    return product.pItemScript ? std::u16string(product.pItemScript->itemName) : std::u16string();
}

// A product without price options counts as a default option, which spares the callers the test
// before front().
CashItemPriceOption CartViewFirstOptionOf(const CashItemInfo& product)
{
    return product.aPriceOptions.empty() ? CashItemPriceOption{} : product.aPriceOptions.front();
}

uint16_t CartViewCartRefusalPopup(CashShopCheckResult result)
{
    switch (result)
    {
    case CashShopCheck::kAppearanceInCart:
        return 45115;
    case CashShopCheck::kOtherPayment:
        return 45126;
    case CashShopCheck::kBuyLimit:
        return 52323;
    case CashShopCheck::kAppearanceOwned:
        return 52321;
    case CashShopCheck::kOtherClass:
        return 52319;
    // Refusals without a text of their own end here, with the same id as kCartViewCartFullPopup.
    default:
        return 45110;
    }
}

// Each set yields one entry, unused ones a placeholder text. Leaving them out would shift the
// positions that the save drop-down and the manage pop-up send back as set numbers.
std::vector<VScaleformValue> CartViewSetNames(const std::vector<CostumeSet>& sets)
{
    std::vector<VScaleformValue> names;
    for (const CostumeSet& set : sets)
        names.emplace_back(set.nIndex != 0 ? set.strName : CashShopUI_cl::ShopUIText(kCartViewEmptySetText));
    return names;
}
} // namespace

void CashShopUI_cl::OnClickAddCart(const VOnExternalInterfaceCall& call)
{
    // A refused product causes no request to the server; the player just sees the reason.
    const CashShopCheckResult result = m_Catalogue.AddToCart(call.Arg(0).GetInt());
    if (result == CashShopCheck::kAccepted)
        StoreCart();
    else
        OpenRefusal(CartViewCartRefusalPopup(result));
}

void CashShopUI_cl::OnClickRemoveCartItem(const VOnExternalInterfaceCall& call)
{
    m_Catalogue.RemoveFromCart(call.Arg(0).GetInt());
    StoreCart();
}

void CashShopUI_cl::OnClickClearCart(const VOnExternalInterfaceCall&)
{
    // Two carts are emptied: the catalogue's list and then the icons in the movie. The store comes
    // last, so the server receives the empty cart.
    m_Catalogue.ClearCart();
    ClearCart();
    StoreCart();
}

// Either every new product fits and goes in, or none does.
void CashShopUI_cl::OnClickBuyEquipItem(const VOnExternalInterfaceCall&)
{
    const FittingState& state = m_Catalogue.Fitting(m_iPreviewClass);
    // The cart as it was before the click; the tests for duplicates, payment kind and room below
    // all use it.
    const std::vector<const CashItemInfo*> cart = m_Catalogue.GetCart();
    std::vector<int32_t> newIds;
    if (state.nFurnitureProduct != 0)
    {
        // Furniture already in the cart is not added a second time. The list of new products then
        // stays empty and the cart is stored as it was.
        if (std::none_of(cart.begin(), cart.end(), [&state](const CashItemInfo* p)
                         { return p->nProductId == state.nFurnitureProduct; }))
            newIds.push_back(state.nFurnitureProduct);
    }
    else
    {
        if (state.aWornProducts.empty())
        {
            OpenRefusal(kCartViewNothingWornPopup);
            return;
        }
        m_Catalogue.ClearPurchaseList();
        const std::vector<int32_t> worn = state.aWornProducts;
        for (size_t i = 0; i < worn.size(); ++i)
        {
            const CashItemInfo* product = m_Catalogue.GetCashItem(worn[i]);
            if (!product) continue;
            // Compares a product with those after it, so each pair is looked at once. Payment
            // kinds 1, 1, 2 are refused in the first round, at the third product, before the cart
            // has changed.
            for (size_t later = i + 1; later < worn.size(); ++later)
                if (const CashItemInfo* next = m_Catalogue.GetCashItem(worn[later]);
                    next && next->nPaymentKind != product->nPaymentKind)
                {
                    OpenRefusal(kCartViewOtherPaymentPopup);
                    return;
                }
            bool inCart = false;
            for (const CashItemInfo* entry : cart)
            {
                // A product already in the cart is left out of the new ones and is no reason for a
                // refusal.
                if (entry->nProductId == product->nProductId)
                {
                    inCart = true;
                    break;
                }
                if (entry->nPaymentKind != product->nPaymentKind)
                {
                    OpenRefusal(kCartViewOtherPaymentPopup);
                    return;
                }
            }
            if (!inCart) newIds.push_back(product->nProductId);
        }
    }
    // Tested for all new products together: 3 new ones and a cart of 8 are measured as 11. Ids are
    // just collected up to here, so a refusal leaves the cart as it was.
    if (newIds.size() + cart.size() > CashItemCatalogue::kCartCapacity)
    {
        OpenRefusal(kCartViewCartFullPopup);
        return;
    }
    for (const int32_t id : newIds)
        m_Catalogue.AddToCart(id);
    StoreCart();
}

void CashShopUI_cl::SetBuyPopupString() const
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kCartViewBuyPopupTexts)
        texts.emplace_back(ShopUIText(id));
    InvokeRoot("SetBuyPopupString", VScaleformValueArg(std::move(texts)));
}

void CashShopUI_cl::OpenBuyPopup(bool open) const
{
    if (open)
    {
        // One flat list: first the text for no friend, then an id and a name for each friend. Two
        // friends make five entries, so an id and its name must stay next to each other.
        std::vector<VScaleformValue> friends{VScaleformValue(ShopUIText(kCartViewNoFriendText))};
        for (const CommunityFriendInfo& entry : CCommunityManager::GetInstance().GetFriendList())
        {
            friends.emplace_back(static_cast<int32_t>(entry.characterId));
            friends.emplace_back(entry.name);
        }
        InvokeRoot("SetBuyPopupFriendList", VScaleformValueArg(std::move(friends)));
    }
    // The friend list is sent before this call, so the pop-up opens with its names already in
    // place.
    InvokeRoot("OpenBuyPopup", VScaleformValueArg{VScaleformValue(open)});
}

// Appends a row for each entry of the catalogue's purchase list, with the prices of the product's
// first option. Old rows are not removed here; callers run ClearBuyItemList first.
void CashShopUI_cl::AddBuyItemList() const
{
    const std::vector<CashItemCatalogue::PurchaseEntry> list = m_Catalogue.GetPurchaseList();
    for (const CashItemCatalogue::PurchaseEntry& entry : list)
    {
        const CashItemInfo& product = *entry.product;
        const CashItemPriceOption first = CartViewFirstOptionOf(product);
        InvokeRoot("AddBuyItemList",
                   VScaleformValueArg{VScaleformValue(product.nProductId), VScaleformValue(CartViewNameOf(product)),
                                      VScaleformValue(CartViewIconOf(product)), VScaleformValue(first.nListPrice),
                                      VScaleformValue(first.nPrice), VScaleformValue(product.bBadge3),
                                      VScaleformValue(product.bGiftable), VScaleformValue(product.nPaymentKind == 2)});
    }
    // The count and the closing call are sent for an empty list as well, so removing the last row
    // shows a count of 0.
    InvokeRoot("SetBuyPopupItemListCount",
               VScaleformValueArg{VScaleformValue(FormatUIString(
                   kCartViewBuyListCountText, {OS::Utf8ToUtf16(std::to_string(list.size()))}))});
    InvokeRoot("CompleteAddBuyItemList");
}

void CashShopUI_cl::ClearBuyItemList() const
{
    InvokeRoot("ClearBuyItemList");
}

// Draws the whole cart anew and sums the first option's price of its products: 100 and 250 give
// 350, an empty cart gives 0. The sum is kept in 64 bits, so it has more room than a single price
// needs.
void CashShopUI_cl::RefreshCart() const
{
    ClearCart();
    int64_t total = 0;
    for (const CashItemInfo* product : m_Catalogue.GetCart())
    {
        AddCart(product);
        total += CartViewFirstOptionOf(*product).nPrice;
    }
    InvokeRoot("CompleteAddCart");
    InvokeRoot("SetNeedCash", VScaleformValueArg{VScaleformValue(total)});
}

void CashShopUI_cl::AddCart(const CashItemInfo* product) const
{
    if (!product) return;
    InvokeRoot("AddCart", VScaleformValueArg{VScaleformValue(product->nProductId), VScaleformValue(CartViewIconOf(*product))});
}

void CashShopUI_cl::ClearCart() const
{
    InvokeRoot("ClearCart");
}

void CashShopUI_cl::OpenGiftPopup(bool open) const
{
    if (open)
    {
        // Names alone here, unlike the buy pop-up's list with its ids: two friends make three
        // entries.
        std::vector<VScaleformValue> names{VScaleformValue(ShopUIText(kCartViewNoFriendText))};
        for (const CommunityFriendInfo& entry : CCommunityManager::GetInstance().GetFriendList())
            names.emplace_back(entry.name);
        InvokeRoot("GiftPopup_SetFriendDropdownList", VScaleformValueArg(std::move(names)));
    }
    InvokeRoot("OpenGiftPopup", VScaleformValueArg{VScaleformValue(open)});
}

void CashShopUI_cl::OpenSetSavePopup(bool open) const
{
    if (open)
    {
        // This leading entry stands for a new set and moves the real ones by one: set 0 becomes
        // choice 1. OnClickSaveSet and OnSetSaveDropdownSelect subtract it again.
        std::vector<VScaleformValue> names{VScaleformValue(ShopUIText(kCartViewSetSaveFirstText))};
        for (VScaleformValue& name : CartViewSetNames(m_Catalogue.GetCostumeSets()))
            names.push_back(std::move(name));
        InvokeRoot("SetSetSaveDropdownText", VScaleformValueArg(std::move(names)));
    }
    InvokeRoot("OpenSetSavePopup", VScaleformValueArg{VScaleformValue(open)});
}

void CashShopUI_cl::OpenSetManagePopup(bool open)
{
    // Reset on opening and on closing, so a set chosen earlier does not count as chosen in a
    // pop-up whose item list is empty.
    m_iSetManageIndex = -1;
    if (open)
    {
        InvokeRoot("SetManagePopup_MakeSetNameList", VScaleformValueArg(CartViewSetNames(m_Catalogue.GetCostumeSets())));
        InvokeRoot("SetManagePopup_ClearItemList");
    }
    InvokeRoot("OpenSetManagePopup", VScaleformValueArg{VScaleformValue(open)});
}

void CashShopUI_cl::SetManagePopupItems(int32_t setIndex)
{
    // The number comes from the movie; one outside the list leaves the set shown before in place.
    if (setIndex < 0 || static_cast<size_t>(setIndex) >= m_Catalogue.GetCostumeSets().size()) return;
    m_iSetManageIndex = setIndex;
    InvokeRoot("SetManagePopup_ClearItemList");
    // Has to run before the set is copied on the next line, because the copy would otherwise carry
    // the old ownership states into the rows.
    m_Catalogue.RefreshCostumeSetStates(setIndex);
    const CostumeSet set = m_Catalogue.GetCostumeSets()[static_cast<size_t>(setIndex)];
    // aItems and aOwned run side by side: the same index gives a product and whether it is owned.
    for (size_t i = 0; i < set.aItems.size(); ++i)
    {
        const CashItemInfo& product = *set.aItems[i];
        const CashItemPriceOption first = CartViewFirstOptionOf(product);
        // The unit text follows the amount directly: an amount of 7 with unit 1 becomes 7 and text
        // 45030. A unit other than 1 and 2 gets a fixed word.
        const std::u16string unit = product.nAmountUnit == 1   ? ShopUIText(kCartViewDayUnitText)
                                    : product.nAmountUnit == 2 ? ShopUIText(kCartViewOtherUnitText)
                                                               : std::u16string(u"NoneStr");
        // The last value is the ownership turned round: the movie gets true for a product the
        // player does not own yet.
        InvokeRoot("SetManagePopup_AddItem",
                   VScaleformValueArg{VScaleformValue(product.nProductId), VScaleformValue(CartViewNameOf(product)),
                                      VScaleformValue(CartViewIconOf(product)),
                                      VScaleformValue(OS::Utf8ToUtf16(std::to_string(first.nAmount)) + unit),
                                      VScaleformValue(first.nListPrice), VScaleformValue(first.nPrice),
                                      VScaleformValue(product.bBadge3), VScaleformValue(product.bBadge1),
                                      VScaleformValue(product.bBadge2), VScaleformValue(!set.aOwned[i])});
    }
}
