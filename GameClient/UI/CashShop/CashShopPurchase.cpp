// The cash shop's purchase road: one product or the whole cart goes into the purchase list, the buy pop-up shows
// it, its Buy button asks for confirmation and the accepted box sends the purchase. The catalogue's check decides
// what may be bought; the server's answer closes the pop-up (OnBuyResult).
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kPurchaseEmptyCartPopup = 45107;
constexpr uint16_t kPurchaseConfirmPopup = 45001;
constexpr uint16_t kPurchaseConfirmNoRoomPopup = 45118;
constexpr uint16_t kPurchaseConfirmNoCubeRoomPopup = 45119;
constexpr uint16_t kPurchaseNotEnoughCashPopup = 45003;
constexpr uint16_t kPurchaseEmptyListPopup = 45004;
constexpr uint16_t kPurchaseNotOnSalePopup = 45055;
constexpr uint16_t kPurchaseManyRefusedPopup = 45057;
constexpr uint16_t kPurchaseBuyLimitPopup = 52323;
constexpr uint16_t kPurchasePeriodOverPopup = 52322;
constexpr uint16_t kPurchaseOtherClassPopup = 52319;
constexpr uint16_t kPurchaseOwnedPopup = 52321;
// Zero must stay the value for no pop-up: OnClickItemBuy and OnClickBuyAll test the returned id as
// a condition and open a refusal for a nonzero one.
constexpr uint16_t kPurchaseNoPopup = 0;

// The results with which a purchase may go on. Missing room in the inventory or the cube does not
// stop it; PurchaseConfirmation only asks a different question then. The opening of the pop-up and
// its Buy button both use this test, so a result added here also needs its text in
// PurchaseConfirmation.
bool PurchaseOpensPopup(CashShopCheckResult result)
{
    return result == CashShopCheck::kAccepted || result == CashShopCheck::kNoInventoryRoom ||
           result == CashShopCheck::kNoCubeRoom;
}

// The refusal when one product or the cart is put into the buy pop-up; sale-over and other-class refusals are
// not told there, the pop-up's Buy button tells them.
uint16_t PurchaseOpeningRefusal(CashShopCheckResult result, bool fromCart, size_t entries)
{
    switch (result)
    {
    case CashShopCheck::kNotEnoughCash:
        return kPurchaseNotEnoughCashPopup;
    case CashShopCheck::kEmptyList:
        return kPurchaseEmptyListPopup;
    case CashShopCheck::kBuyLimit:
        // A cart of several products cannot be told the reason of a single one, so the text
        // depends on the count: a cart with 1 entry at its limit gives 52323, one with 3 entries
        // gives 45055.
        return !fromCart || entries == 1 ? kPurchaseBuyLimitPopup : kPurchaseNotOnSalePopup;
    case CashShopCheck::kAppearanceOwned:
        return !fromCart || entries == 1 ? kPurchaseOwnedPopup : kPurchaseManyRefusedPopup;
    case CashShopCheck::kUnknownOrNotOnSale:
        return kPurchaseNotOnSalePopup;
    // Accepted and no-room results land here as well, because they open the pop-up instead of
    // being refused.
    default:
        return kPurchaseNoPopup;
    }
}

// The refusal when the check fails at the Buy button. Unlike PurchaseOpeningRefusal it has a text
// for each result, the default included, so the caller opens it without testing for zero.
uint16_t PurchaseBuyButtonRefusal(CashShopCheckResult result, size_t entries)
{
    // The count is taken at the click: a cart of three from which two rows were removed gets the
    // text for a single product.
    const bool one = entries == 1;
    switch (result)
    {
    case CashShopCheck::kNotEnoughCash:
        return kPurchaseNotEnoughCashPopup;
    case CashShopCheck::kEmptyList:
        return kPurchaseEmptyListPopup;
    case CashShopCheck::kBuyLimit:
        return one ? kPurchaseBuyLimitPopup : kPurchaseManyRefusedPopup;
    case CashShopCheck::kPeriodOver:
        return one ? kPurchasePeriodOverPopup : kPurchaseManyRefusedPopup;
    case CashShopCheck::kOtherClass:
        return one ? kPurchaseOtherClassPopup : kPurchaseManyRefusedPopup;
    case CashShopCheck::kAppearanceOwned:
        return one ? kPurchaseOwnedPopup : kPurchaseManyRefusedPopup;
    default:
        return kPurchaseManyRefusedPopup;
    }
}

// Expects a result that PurchaseOpensPopup lets through. Any other would get the plain question as
// if the purchase were accepted.
uint16_t PurchaseConfirmation(CashShopCheckResult result)
{
    if (result == CashShopCheck::kNoInventoryRoom) return kPurchaseConfirmNoRoomPopup;
    if (result == CashShopCheck::kNoCubeRoom) return kPurchaseConfirmNoCubeRoomPopup;
    return kPurchaseConfirmPopup;
}

// The accepted confirmation sends what the purchase list holds then, nothing when it is empty (the shop closed
// meanwhile). The socket keeps the purchase pending until
// the server answers, so a second confirmation before that sends nothing.
bool PurchaseConfirmed(int32_t button)
{
    // Button 0 is the accepting one; another answer leaves the purchase list as it is and sends
    // nothing.
    if (button != 0) return true;
    const CashShopUI_cl* shop = FindDialog<CashShopUI_cl>();
    if (!shop) return true;
    const STCashBuyList purchase = shop->Catalogue().PurchaseRecord();
    // The empty list is tested first, so the socket is not asked to send it. The logged count
    // tells the two cases apart: 0 is an empty list, another number is a purchase the socket did
    // not send.
    if (purchase.products.empty() || !CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SHOP_CASH_BUY(purchase))
        CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::PurchaseConfirmed not sent(%u)",
                                          static_cast<uint32_t>(purchase.products.size()));
    return true;
}
} // namespace

void CashShopUI_cl::OnClickItemBuy(const VOnExternalInterfaceCall& call)
{
    // The list may still hold products of an earlier pop-up, since CloseBuyPopup does not empty
    // it. Without this they would be checked and bought together with the new one.
    m_Catalogue.ClearPurchaseList();
    m_Catalogue.AddToPurchaseList(call.Arg(0).GetInt());
    const CashShopCheckResult result = m_Catalogue.CheckPurchase();
    if (const uint16_t refusal = PurchaseOpeningRefusal(result, false, 1)) OpenRefusal(refusal);
    // A refused product is taken out again, so it does not wait in the list that PurchaseConfirmed
    // reads.
    if (PurchaseOpensPopup(result))
        OpenFilledBuyPopup(false);
    else
        m_Catalogue.ClearPurchaseList();
}

void CashShopUI_cl::OnClickBuyAll(const VOnExternalInterfaceCall&)
{
    const std::vector<const CashItemInfo*> cart = m_Catalogue.GetCart();
    // Tested before the purchase list is touched, so a click on an empty cart changes nothing.
    if (cart.empty())
    {
        OpenRefusal(kPurchaseEmptyCartPopup);
        return;
    }
    m_Catalogue.ClearPurchaseList();
    for (const CashItemInfo* product : cart)
        m_Catalogue.AddToPurchaseList(product->nProductId);
    const CashShopCheckResult result = m_Catalogue.CheckPurchase();
    // Counts the entries of the purchase list, which is what CheckPurchase looked at, and not
    // those of the cart.
    if (const uint16_t refusal = PurchaseOpeningRefusal(result, true, m_Catalogue.GetPurchaseList().size()))
        OpenRefusal(refusal);
    if (PurchaseOpensPopup(result))
        OpenFilledBuyPopup(true);
    else
        m_Catalogue.ClearPurchaseList();
}

// Expects the purchase list to be filled and checked. AddBuyItemList appends rows in the movie, so
// the old rows have to go first.
void CashShopUI_cl::OpenFilledBuyPopup(bool fromCart)
{
    m_iBuyCartIndex = -1;
    m_bBuyFromCart = fromCart;
    ClearBuyItemList();
    AddBuyItemList();
    // The cart's purchase shows its totals before the pop-up opens, one product's after.
    if (fromCart) SetBuyCash();
    OpenBuyPopup(true);
    if (!fromCart) SetBuyCash();
}

void CashShopUI_cl::OnClickBuyPopupBuy(const VOnExternalInterfaceCall&)
{
    // Checked again because rows may have been removed and options changed since the pop-up
    // opened.
    const CashShopCheckResult result = m_Catalogue.CheckPurchase();
    if (PurchaseOpensPopup(result))
    {
        const uint16_t confirmation = PurchaseConfirmation(result);
        // The buy pop-up stays open behind the question, so declining brings the player back to
        // the same list.
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(confirmation, confirmation, PurchaseConfirmed);
        return;
    }
    OpenRefusal(PurchaseBuyButtonRefusal(result, m_Catalogue.GetPurchaseList().size()));
    CloseBuyPopup();
}

void CashShopUI_cl::OnClickBuyPopupCancel(const VOnExternalInterfaceCall&)
{
    CloseBuyPopup();
}

// Resets the dialog's own state and the movie's rows. The catalogue's purchase list is left alone;
// the next purchase clears it before filling it.
void CashShopUI_cl::CloseBuyPopup()
{
    m_iBuyCartIndex = -1;
    m_bBuyFromCart = false;
    ClearBuyItemList();
    OpenBuyPopup(false);
}

// The rows are drawn anew from the catalogue instead of taking one out of the movie, which also
// renews the count text that AddBuyItemList writes. The totals follow last, from the shortened
// list.
void CashShopUI_cl::OnClickBuyItemRemove(const VOnExternalInterfaceCall& call)
{
    m_Catalogue.RemoveFromPurchaseList(call.Arg(0).GetInt());
    ClearBuyItemList();
    AddBuyItemList();
    SetBuyCash();
}

// The choice is kept in the catalogue's purchase list; the rows stay as they are and just the
// totals are written again.
void CashShopUI_cl::OnClickBuyPopupUpdateOption(const VOnExternalInterfaceCall& call)
{
    m_Catalogue.SetPurchaseOption(call.Arg(0).GetInt(), call.Arg(1).GetInt());
    SetBuyCash();
}

// Escape steps back one level at a time: with the buy pop-up open the first press closes it and
// the next hides the shop. False is returned when the shop is hidden or its movie has no BuyPopup
// clip, so the key counts as not handled.
bool CashShopUI_cl::OnEscapeEvent()
{
    if (!GetVisible()) return false;
    VScaleformValue popup, visible;
    if (!GetMovieValue(kRootClip).GetMember("BuyPopup", popup) || popup.IsUndefined()) return false;
    // Whether the pop-up is open is read from the movie's clip, as OpenBuyPopup keeps no flag in
    // the dialog.
    if (popup.GetMember("visible", visible) && visible.IsBool())
    {
        if (visible.GetBool())
            CloseBuyPopup();
        else
            SetVisible(false);
    }
    return true;
}

// Closes both pop-ups without asking which of them was open.
void CashShopUI_cl::OnBuyRefused()
{
    CloseBuyPopup();
    OpenGiftPopup(false);
}
