/*
 * Registers the script action "ShopState" and runs it: each run writes the server ids of the
 * shop's buy-back list to the debug log, then the state of the personal trade. Both dialogs are
 * looked up anew on each run and only read, so the action can run at any moment without changing
 * them.
 */
#include "GameClient/UI/Shop/ShopStateAction.h"

#include <string>

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "Platform/Engine/VModule.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
void LogRepurchaseList(CDebugLog& log)
{
    const ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    if (!shop)
    {
        log.ShowLog(0, "ShopState>> No shop");
        return;
    }
    std::string ids;
    // Ids come out oldest first, as the list is kept: entries 41 and 57 give "repurchase(41 57)",
    // an empty list "repurchase()".
    for (const ShopDialog_cl::RepurchaseEntry& entry : shop->GetRepurchaseList())
        ids += (ids.empty() ? "" : " ") + std::to_string(entry.item.serverId);
    log.ShowLog(0, "ShopState>> repurchase(%s)", ids.c_str());
}

void LogTrade(CDebugLog& log)
{
    const PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
    // Unlike a missing shop, a missing trade dialog leaves no line in the log.
    if (!trade) return;
    std::string slots;
    for (size_t index = 0; index < PersonalTradeDialog_cl::kSlotCount; ++index)
    {
        const PersonalTradeDialog_cl::TradeSlot& slot = trade->GetSlot(index);
        // Empty slots are left out, so the index is printed too: "0:41 3:57".
        if (slot.filled)
            slots += (slots.empty() ? "" : " ") + std::to_string(index) + ":" + std::to_string(slot.item.serverId);
    }
    log.ShowLog(0, "ShopState>> trade state(%d) partner(%u) money(%lld, %lld) checks(%d, %d) slots(%s)",
                trade->GetTradeState(), trade->GetPartnerId(), static_cast<long long>(trade->GetMoney(true)),
                static_cast<long long>(trade->GetMoney(false)), trade->IsChecked(true) ? 1 : 0,
                trade->IsChecked(false) ? 1 : 0, slots.c_str());
}
} // namespace

bool ShopStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    LogRepurchaseList(log);
    LogTrade(log);
    return true;
}

void ShopStateAction::Register(VModule& module)
{
    // A name already registered is skipped, so repeated calls add nothing.
    if (!module.FindAction("ShopState")) module.RegisterScriptAction("ShopState", "", &ShopStateAction::Create);
}
