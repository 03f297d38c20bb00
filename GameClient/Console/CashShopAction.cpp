#include "GameClient/Console/CashShopAction.h"

#include <cstdlib>
#include <string>

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The fitting model: its id, class and hidden status, the items it wears by slot type, its heading and the
// preview camera's distance and preset.
void ShowPreview(const CashShopUI_cl& shop)
{
    const CPlayer* model = shop.PreviewPlayer();
    const MoverPreviewComponent* component = shop.Preview().GetComponent();
    if (!model || !component)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CashShopPreview>> none");
        return;
    }
    std::string worn;
    for (const auto& [slot, itemId] : model->GetEquipment())
        if (itemId > 0) worn += (worn.empty() ? "" : " ") + std::to_string(slot) + ":" + std::to_string(itemId);
    CDebugLog::GetInstance()->ShowLog(0, "CashShopPreview>> model(%u) class(%d) hidden(%d) worn(%s) yaw(%.1f) distance(%.2f) camera(%d)",
                                      model->GetID(), model->GetClassId(), (model->GetStatus() & FittingPreview::kHiddenStatus) ? 1 : 0,
                                      worn.c_str(), model->GetYaw(), component->GetDistanceFactor(),
                                      component->GetSelectedBackground());
}
} // namespace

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
    if (args.GetCount() > 1 && args.GetText(0) == "wear")
    {
        const int32_t productId = std::atoi(args.GetText(1).c_str());
        shop->Catalogue().TryOnCashItem(shop->GetPreviewClass(), productId);
        CDebugLog::GetInstance()->ShowLog(0, "CashShop>> wears(%u)",
                                          static_cast<uint32_t>(shop->Catalogue().Fitting(shop->GetPreviewClass()).aWornProducts.size()));
        return true;
    }
    if (args.GetCount() > 0 && args.GetText(0) == "preview")
    {
        ShowPreview(*shop);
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
