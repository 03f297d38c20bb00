// The cash shop's gift: one product for another player. The gift pop-up shows the product; its Buy button checks
// the receiver's name and the gift, asks for confirmation, and the accepted box sends the gift with the name kept
// when it opened.
#include "GameClient/UI/CashShop/CashShopUI_cl.h"

#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr size_t kGiftNameLength = 20;
constexpr uint16_t kGiftConfirmPopup = 45001;
constexpr uint16_t kGiftEmptyNamePopup = 45108;
constexpr uint16_t kGiftLongNamePopup = 52313;
constexpr uint16_t kGiftNotEnoughCashPopup = 45003;
constexpr uint16_t kGiftEmptyListPopup = 45004;
constexpr uint16_t kGiftNotOnSalePopup = 45055;
constexpr uint16_t kGiftBuyLimitPopup = 52323;
constexpr uint16_t kGiftNoPopup = 0;

// The refusal when the product is put into the gift pop-up (the purchase check's answers that are told).
uint16_t GiftOpeningRefusal(CashShopCheckResult result)
{
    switch (result)
    {
    case CashShopCheck::kNotEnoughCash:
        return kGiftNotEnoughCashPopup;
    case CashShopCheck::kEmptyList:
        return kGiftEmptyListPopup;
    case CashShopCheck::kBuyLimit:
        return kGiftBuyLimitPopup;
    case CashShopCheck::kUnknownOrNotOnSale:
        return kGiftNotOnSalePopup;
    // Covers the accepted answer as well as refusals that have no pop-up here. The caller must
    // therefore test the result itself and not take "no pop-up" for acceptance.
    default:
        return kGiftNoPopup;
    }
}

// Unlike the opening check, this one has a pop-up for whatever it is given, so it may be called
// only for a refusal. The buy limit is named only for a single entry: one entry gives 52323, two
// give 45055.
uint16_t GiftCheckRefusal(CashShopCheckResult result, size_t entries)
{
    switch (result)
    {
    case CashShopCheck::kNotEnoughCash:
        return kGiftNotEnoughCashPopup;
    case CashShopCheck::kEmptyList:
        return kGiftEmptyListPopup;
    case CashShopCheck::kBuyLimit:
        return entries == 1 ? kGiftBuyLimitPopup : kGiftNotOnSalePopup;
    default:
        return kGiftNotOnSalePopup;
    }
}
} // namespace

void CashShopUI_cl::OnClickItemGift(const VOnExternalInterfaceCall& call)
{
    // The purchase list is emptied first so that the gift holds this one product and nothing left
    // from an earlier purchase.
    m_Catalogue.ClearPurchaseList();
    m_Catalogue.AddToPurchaseList(call.Arg(0).GetInt());
    const CashShopCheckResult result = m_Catalogue.CheckPurchase();
    if (const uint16_t refusal = GiftOpeningRefusal(result)) OpenRefusal(refusal);
    // A refusal without a pop-up ends here too, with the list emptied again so that no refused
    // product stays in it.
    if (result != CashShopCheck::kAccepted)
    {
        m_Catalogue.ClearPurchaseList();
        return;
    }
    m_iBuyCartIndex = -1;
    m_bBuyFromCart = false;
    ClearBuyItemList();
    AddBuyItemList();
    OpenGiftPopup(true);
    SetBuyCash();
}

// A name error keeps the pop-up open; a refused gift closes it.
void CashShopUI_cl::OnClickGiftPopupBuy(const VOnExternalInterfaceCall& call)
{
    const std::u16string name = OS::Utf8ToUtf16(call.Arg(0).GetString());
    if (name.empty())
    {
        OpenRefusal(kGiftEmptyNamePopup);
        return;
    }
    // The length is counted in UTF-16 units after the conversion: 20 pass and 21 are refused, and
    // a character outside the basic plane counts as two.
    if (name.size() > kGiftNameLength)
    {
        OpenRefusal(kGiftLongNamePopup);
        return;
    }
    // The gift is checked again at Buy, since the check made on opening may no longer hold by now.
    const CashShopCheckResult result = m_Catalogue.CheckGift();
    if (result == CashShopCheck::kAccepted)
    {
        // The box answers later, so the callback owns a copy of the name and looks the shop up
        // again instead of keeping a pointer to it.
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kGiftConfirmPopup, kGiftConfirmPopup,
                           [name](int32_t button)
                           {
                               const CashShopUI_cl* shop = FindDialog<CashShopUI_cl>();
                               // Button 0 is the confirmation; another button, or a shop that is
                               // gone, sends nothing.
                               if (button != 0 || !shop) return true;
                               // The purchase is read when the box is answered, not when it
                               // opened, so it reflects the list as it stands then.
                               const STCashBuyList purchase = shop->Catalogue().PurchaseRecord();
                               if (!CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SHOP_CASH_GIFT(name, purchase))
                                   CDebugLog::GetInstance()->ShowLog(2, "CashShopUI_cl::GiftConfirmed not sent(%u)",
                                                                     static_cast<uint32_t>(purchase.products.size()));
                               return true;
                           });
        return;
    }
    OpenRefusal(GiftCheckRefusal(result, m_Catalogue.GetPurchaseList().size()));
    // The refused gift's pop-up goes away, while the name errors above return early and let the
    // player correct the text.
    CloseGiftPopup();
}

void CashShopUI_cl::OnClickGiftPopupCancel(const VOnExternalInterfaceCall&)
{
    CloseGiftPopup();
}

// Undoes what OnClickItemGift set up for the pop-up: the cart marks, the shown products and the
// pop-up itself. Cancel and a refused gift both end here.
void CashShopUI_cl::CloseGiftPopup()
{
    m_iBuyCartIndex = -1;
    m_bBuyFromCart = false;
    ClearBuyItemList();
    OpenGiftPopup(false);
}
