/*
 * Keeps the goods, title and state of a personal shop and shows them in its window. An item put up
 * for sale first waits as the single pending item; SetItemPrice turns it into an entry once its
 * price comes, and the move to the selling state releases one still waiting. Setup and
 * OpenShopView store whose shop it is before they toggle the window, because Open sends the stored
 * title to the movie. Closing the shop through SetState empties the entries.
 */
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"

#include <algorithm>

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void PersonalShopDialog_cl::StartShop(int32_t value)
{
    CDebugLog::GetInstance()->ShowLog(1, "PersonalShopDialog_cl::StartShop(%d)", value);
}

void PersonalShopDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    ShowTitle();
    InvokeRoot("SetPersonalshopList");
}

void PersonalShopDialog_cl::ShowTitle() const
{
    InvokeRoot("SetPersonalShopName", VScaleformValueArg{m_title});
}

void PersonalShopDialog_cl::AddEntry(int32_t containerKind, int32_t slot, const STItemInfo& item, int64_t price)
{
    m_entries.push_back({.containerKind = containerKind, .slot = slot, .item = item, .price = price});
}

// The pointer leads into m_entries, so it must not be kept across anything that adds, removes or
// clears entries.
const PersonalShopDialog_cl::Entry* PersonalShopDialog_cl::FindEntry(int64_t serverId) const
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [serverId](const Entry& e) { return e.item.serverId == serverId; });
    return entry != m_entries.end() ? &*entry : nullptr;
}

// Container kind and slot together name the item. For one already listed, a price of 500 replaces
// the old price, while 0 or less takes it off the list; the last argument is ignored.
void PersonalShopDialog_cl::SetItemPrice(int32_t containerKind, int32_t slot, int64_t price, int32_t)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(), [containerKind, slot](const Entry& e)
                                    { return e.containerKind == containerKind && e.slot == slot; });
    if (entry != m_entries.end())
    {
        if (price > 0)
        {
            entry->price = price;
            InvokeRoot("SetPersonalshopList");
        }
        else
            m_entries.erase(entry);
        return;
    }
    // A price for any other slot is ignored and the pending item goes on waiting.
    if (!m_hasPending || m_pending.containerKind != containerKind || m_pending.slot != slot) return;
    m_pending.price = price;
    m_entries.push_back(m_pending);
    // From here the item is found as an entry, so a second price for the slot updates it instead
    // of adding it again.
    m_hasPending = false;
}

void PersonalShopDialog_cl::SetPendingItem(int32_t containerKind, int32_t slot, const STItemInfo& item)
{
    // There is room for one waiting item; a new one overwrites it.
    m_pending = {.containerKind = containerKind, .slot = slot, .item = item};
    m_hasPending = true;
}

void PersonalShopDialog_cl::SetState(int32_t state)
{
    m_state = state;
    if (state == kStateClosed)
    {
        m_entries.clear();
        m_hasPending = false;
        m_listTitle.clear();
        return;
    }
    // Closing applies in every mode, but the list title and the release of the pending item
    // concern the owner's view alone.
    if (m_mode != kOwnerMode) return;
    m_listTitle = GetUIString(state == kStateSettingUp ? kSettingUpTitleText : kSellingTitleText);
    if (state == kStateSelling) ReleasePendingItem();
}

// Drops the pending item and takes the in-use mark off its inventory item, found by server id. If
// the inventory or the item is gone, only the flag is cleared.
void PersonalShopDialog_cl::ReleasePendingItem()
{
    if (!m_hasPending) return;
    m_hasPending = false;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (VUserInterfaceItem* held = inventory ? inventory->FindByServerId(m_pending.item.serverId) : nullptr)
        held->SetInUseMark(0);
}

void PersonalShopDialog_cl::SetTitle(const std::u16string& title)
{
    m_title = title.substr(0, kTitleLength);
    ShowTitle();
}

void PersonalShopDialog_cl::Setup(int32_t mode, int32_t value, const std::u16string& ownerName,
                                  const std::u16string& title, int32_t containerKind, int32_t slot, int64_t serverId)
{
    // The casts narrow both values, so the kind has to fit 8 unsigned bits and the slot 16 signed
    // ones.
    m_licenceSlot = {static_cast<uint8_t>(containerKind), static_cast<int16_t>(slot)};
    m_licenceServerId = serverId;
    OpenShopView(mode, value, ownerName, title);
}

void PersonalShopDialog_cl::OpenShopView(int32_t mode, int32_t, const std::u16string& ownerName,
                                         const std::u16string& title)
{
    m_mode = mode;
    m_ownerName = ownerName;
    m_title = title.substr(0, kTitleLength);
    // A window that is already open takes the new values but is not toggled again.
    if (IsOpen()) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
}
