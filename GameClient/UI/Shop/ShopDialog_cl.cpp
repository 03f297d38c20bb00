#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

#include <algorithm>

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

void ShopDialog_cl::RefreshItemList()
{
    CDebugLog::GetInstance()->ShowLog(2, "ShopDialog_cl::RefreshItemList");
}

void ShopDialog_cl::AddRepurchaseItems(const STRepurchaseListInfo& list)
{
    if (m_repurchase.size() >= kRepurchaseCapacity) m_repurchase.erase(m_repurchase.begin());
    for (const STItemInfo& item : list.items)
    {
        RepurchaseEntry entry{.item = item};
        for (const STSocketInfo& socket : list.sockets)
            if (socket.itemServerId == item.serverId) entry.sockets.push_back(socket);
        const auto brooch = std::find_if(list.brooches.begin(), list.brooches.end(),
                                         [&item](const STBroochInfo& b) { return b.itemServerId == item.serverId; });
        if (brooch != list.brooches.end()) entry.brooch = *brooch;
        m_repurchase.push_back(std::move(entry));
    }
    if (m_repurchaseTabShown && !m_alternatePrice) RedrawRepurchaseList();
}

void ShopDialog_cl::ClearRepurchaseList()
{
    m_repurchase.clear();
    if (GetVisible()) RedrawRepurchaseList();
}

bool ShopDialog_cl::RemoveRepurchaseItem(int64_t serverId)
{
    const auto entry = std::find_if(m_repurchase.begin(), m_repurchase.end(),
                                    [serverId](const RepurchaseEntry& e) { return e.item.serverId == serverId; });
    if (entry == m_repurchase.end()) return false;
    m_repurchase.erase(entry);
    RedrawRepurchaseList();
    return true;
}

void ShopDialog_cl::RefreshCurrency(int32_t kind)
{
    if (kind != 0 && std::find(m_currencyKinds.begin(), m_currencyKinds.end(), kind) == m_currencyKinds.end())
        return;
    for (size_t i = 0; i < m_currencyKinds.size(); ++i)
        m_currencyAmounts[i] = m_currencyKinds[i] == 0 ? 0 : CurrencyAmount(m_currencyKinds[i]);
    CDebugLog::GetInstance()->ShowLog(2, "ShopDialog_cl::RefreshCurrency(%lld, %lld)",
                                      static_cast<long long>(m_currencyAmounts[0]),
                                      static_cast<long long>(m_currencyAmounts[1]));
}

void ShopDialog_cl::RefreshOpenShopCurrency(int32_t kind)
{
    if (ShopDialog_cl* shop = FindDialog<ShopDialog_cl>(); IsOpenDialog(shop)) shop->RefreshCurrency(kind);
}

// The kinds whose source is not kept by the client yet read as 0.
int64_t ShopDialog_cl::CurrencyAmount(int32_t kind)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return 0;
    switch (kind)
    {
    case kCurrencyMoney:
        return inventory->GetMoney();
    case kCurrencySoulPoint:
        return inventory->GetSoulPoint();
    case kCurrencyShopPoint:
        return inventory->GetShopCurrency();
    case kCurrencyCoinItem:
        return inventory->GetItemCount(kCoinItemId);
    case kCurrencyTokenItem:
        return inventory->GetItemCount(kTokenItemId);
    default:
        return 0;
    }
}

void ShopDialog_cl::RedrawRepurchaseList() const
{
    CDebugLog::GetInstance()->ShowLog(2, "ShopDialog_cl::RedrawRepurchaseList(%d)",
                                      static_cast<int32_t>(m_repurchase.size()));
}

void ShopDialog_cl::SellInventoryItem(const VUserInterfaceItem& slot)
{
    CDebugLog::GetInstance()->ShowLog(2, "ShopDialog_cl::SellInventoryItem(%d, %d)", slot.GetContainerKind(),
                                      slot.GetSlotIndex());
}
