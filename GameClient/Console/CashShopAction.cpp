/*
 * Finds the cash-shop dialog and treats the first argument as a verb. Each verb's branch returns
 * on its own, so the state line at the end is what remains for a call that matched none of them.
 * The fitting verbs work through the shop's catalogue and preview, the state line reads the dialog
 * and the cart.
 */
#include "GameClient/Console/CashShopAction.h"

#include <cstdlib>
#include <string>

#include "GameClient/Console/FittingPreviewReport.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool CashShopAction::Do(const VArgList& args)
{
    CashShopUI_cl* shop = FindDialog<CashShopUI_cl>();
    if (!shop)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CashShop>> none");
        return false;
    }
    if (args.GetCount() > 0 && (args.GetText(0) == "open" || args.GetText(0) == "close"))
    {
        shop->SetVisible(args.GetText(0) == "open");
        return true;
    }
    // "wear" without a product id fails this test and falls through to the state line.
    if (args.GetCount() > 1 && args.GetText(0) == "wear")
    {
        // atoi yields 0 for text that doesn't begin with a number, and that 0 is passed on as the
        // product id.
        const int32_t productId = std::atoi(args.GetText(1).c_str());
        // The product is tried on for the class now previewed, and the count below is read from
        // that same class's fitting.
        shop->Catalogue().TryOnCashItem(shop->GetPreviewClass(), productId);
        CDebugLog::GetInstance()->ShowLog(0, "CashShop>> wears(%u)",
                                          static_cast<uint32_t>(shop->Catalogue().Fitting(shop->GetPreviewClass()).aWornProducts.size()));
        return true;
    }
    if (args.GetCount() > 0 && args.GetText(0) == "preview")
    {
        ShowFittingPreview("CashShopPreview", shop->PreviewPlayer(), shop->Preview());
        return true;
    }
    std::string cart;
    for (const CashItemInfo* product : shop->Catalogue().GetCart())
        cart += (cart.empty() ? "" : " ") + std::to_string(product->nProductId);
    CDebugLog::GetInstance()->ShowLog(0, "CashShop>> visible(%d) category(%d, %d) page(%d) class(%d) search(%d) cart(%s)",
                                      shop->GetVisible() ? 1 : 0, shop->GetMainCategory(), shop->GetSubCategory(),
                                      shop->GetPage(), shop->GetClassFilter(), shop->IsSearchMode() ? 1 : 0,
                                      cart.c_str());
    return true;
}
