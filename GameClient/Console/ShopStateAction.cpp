/*
 * Logs the state of several trading windows, each through its own helper that finds its dialog and
 * reads it without changing it. The helpers share only the log, so a window that is absent does
 * not hold back the lines of the others. Only the NPC shop reports its absence; the rest are
 * passed over in silence.
 */
#include "GameClient/Console/ShopStateAction.h"

#include <string>

#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// A shop with nothing to buy back logs "repurchase()", which tells it apart from "No shop" for a
// missing dialog.
void LogRepurchaseList(CDebugLog& log)
{
    const ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    if (!shop)
    {
        log.ShowLog(0, "ShopState>> No shop");
        return;
    }
    std::string ids;
    for (const ShopDialog_cl::RepurchaseEntry& entry : shop->GetRepurchaseList())
        ids += (ids.empty() ? "" : " ") + std::to_string(entry.item.serverId);
    log.ShowLog(0, "ShopState>> repurchase(%s)", ids.c_str());
}

void LogTrade(CDebugLog& log)
{
    const PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
    if (!trade) return;
    std::string slots;
    for (size_t index = 0; index < PersonalTradeDialog_cl::kSlotCount; ++index)
    {
        const VUserInterfaceItem& slot = trade->GetSlot(index);
        // Empty slots are left out but the index is kept, so items 70 and 81 in slots 0 and 3 read
        // "0:70 3:81".
        if (!slot.IsEmpty())
            slots += (slots.empty() ? "" : " ") + std::to_string(index) + ":" + std::to_string(slot.GetItem().serverId);
    }
    // In the paired values, true asks for the own side and false for the partner's.
    log.ShowLog(0, "ShopState>> trade state(%d) partner(%u) money(%lld, %lld) checks(%d, %d) slots(%s)",
                trade->GetTradeState(), trade->GetPartnerId(), static_cast<long long>(trade->GetMoney(true)),
                static_cast<long long>(trade->GetMoney(false)), trade->IsChecked(true) ? 1 : 0,
                trade->IsChecked(false) ? 1 : 0, slots.c_str());
}

void LogPersonalShop(CDebugLog& log)
{
    const PersonalShopDialog_cl* shop = FindDialog<PersonalShopDialog_cl>();
    if (!shop) return;
    // The title is UTF-16 and has to be converted, because %s in this format takes narrow text.
    log.ShowLog(0, "ShopState>> personal shop owner(%u) mode(%d) title(%s) entries(%d)", shop->GetShopOwnerId(),
                shop->GetMode(), OS::Utf16ToUtf8(shop->GetTitle()).c_str(),
                static_cast<int32_t>(shop->GetEntries().size()));
}

// The cash shop and the gacha dialog are looked up separately: either line can appear without the
// other.
void LogCashShopAndGacha(CDebugLog& log)
{
    if (const CashShopUI_cl* cash = FindDialog<CashShopUI_cl>())
    {
        const CashItemCatalogue& catalogue = cash->Catalogue();
        std::string cart;
        for (const CashItemInfo* product : catalogue.GetCart())
            cart += (cart.empty() ? "" : " ") + std::to_string(product->nProductId);
        // Owned appearances are kept in groups, and the log gives the total of looks, not of
        // groups: groups of 2 and 3 looks give 5.
        size_t owned = 0;
        for (const auto& [group, looks] : catalogue.GetOwnedAppearances())
            owned += looks.size();
        log.ShowLog(0, "ShopState>> cash loaded(%d) products(%d) categories(%d) banners(%d) sets(%d) cart(%s) appearances(%d)",
                    catalogue.IsLoaded() ? 1 : 0, static_cast<int32_t>(catalogue.GetProductCount()),
                    static_cast<int32_t>(catalogue.GetCategories().size()),
                    static_cast<int32_t>(catalogue.GetBanners().size()),
                    static_cast<int32_t>(catalogue.GetCostumeSets().size()), cart.c_str(), static_cast<int32_t>(owned));
    }
    const GachaResultDialog_cl* gacha = FindDialog<GachaResultDialog_cl>();
    if (!gacha) return;
    std::string drawn;
    // The number after "x" is the grade, not a quantity: item 500 of grade 2 reads "500x2". Each
    // result has its own entry, so an item drawn twice is listed twice.
    for (const GachaResultDialog_cl::Result& result : gacha->GetResults())
        drawn += (drawn.empty() ? "" : " ") + std::to_string(result.itemId) + "x" + std::to_string(result.grade);
    log.ShowLog(0, "ShopState>> gacha(%s)", drawn.c_str());
}
} // namespace

// The order of the calls fixes only the order of the log lines. The command succeeds even when no
// window exists.
bool ShopStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    LogRepurchaseList(log);
    LogTrade(log);
    LogPersonalShop(log);
    LogCashShopAndGacha(log);
    return true;
}

