// The shop's purchases, sales and buy-backs: the checks before the count box, and the requests of its OK.
#include "GameClient/UI/Shop/ShopDialog_cl.h"

#include <algorithm>
#include <limits>

#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

namespace
{
using ItemSlotFacts::ShowPopup;
constexpr uint16_t kPopupNoRoom = 52311;
constexpr int32_t kNoRoomHelpPopup = 307;
constexpr uint16_t kPopupRestricted = 335;
constexpr uint16_t kPopupNoSale = 52312;
constexpr uint16_t kPopupValuableSale = 18022;

// Currency kinds without a popup of their own, such as 5, get 52310.
uint16_t LowBalancePopup(int32_t currency)
{
    switch (currency)
    {
    case 1: return 18071;
    case 2: return 18072;
    case 4: return 52316;
    case 6: return 18189;
    case 7: return 29112;
    default: return 52310;
    }
}

// What the kind's stacks of the item can still take under its stack maximum.
int64_t StackRoom(const InventoryDialog_cl& inventory, int32_t kind, const tb_Item& item)
{
    // The array may be null, which the loop condition turns into a room of 0. With a maximum of
    // 100, stacks of 60 and 90 give 40 + 10 = 50; a stack above the maximum counts as 0 and does
    // not reduce the others' room.
    const ItemSlotArray* slots = inventory.GetSlotArray(kind);
    int64_t room = 0;
    for (int32_t n = 0; slots && n < slots->GetSize(); ++n)
        if (const VUserInterfaceItem* cell = slots->Filled(n); cell && cell->GetItem().itemId == static_cast<int32_t>(item.id))
            room += std::max<int64_t>(0, static_cast<int64_t>(item.maxStack) - cell->GetItem().count);
    return room;
}

int32_t ToCount(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}
} // namespace

// Returns the highest count that room and balance allow, or 0 when nothing can be bought. A
// missing item row, classification or inventory gives 0 silently; lack of room or money shows a
// popup first. Callers pass the price of the whole quantity, not of one piece.
int32_t ShopDialog_cl::CheckCanBuy(const tb_Item* item, int32_t quantity, int64_t price, int32_t currency) const
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item_Classify* classify = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
    if (!classify || !m_inventory) return 0;
    int64_t cap = item->maxStack;
    // A tab value that names no inventory kind needs no room.
    if (const int32_t kind = InventoryDialog_cl::KindOfTabValue(classify->inventoryKind); kind > 0)
    {
        const tb_Item_CostumeSet* set = item->costumeSetId ? tables.Find<tb_Item_CostumeSet>(item->costumeSetId) : nullptr;
        // An item with a costume set row asks for f3 free slots, and for one if f3 is below 1;
        // other items ask for one.
        const int32_t needed = set ? std::max<int32_t>(1, set->f3) : 1;
        if (m_inventory->FindEmptySlot(kind, needed) < 0)
        {
            // Without an empty slot only the started stacks can take more, so their room replaces
            // the full stack as the limit.
            cap = StackRoom(*m_inventory, kind, *item);
            if (cap == 0 && m_inventory->FindStackSlot(kind, static_cast<int32_t>(item->id), quantity) < 0)
            {
                ShowPopup(kPopupNoRoom);
                CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kNoRoomHelpPopup);
                return 0;
            }
        }
    }
    const int64_t balance = CurrencyAmount(currency);
    // Tested after the room, so a player who lacks both sees only the popup about room.
    if (balance < price)
    {
        ShowPopup(LowBalancePopup(currency));
        return 0;
    }
    // A price of 0 must not reach the division, and then only the room limits the count. Otherwise
    // a balance of 1000 at a price of 300 allows 3, if the room is not smaller.
    return ToCount(price == 0 ? cap : std::min(cap, balance / price));
}

// Checks the row, works out the highest count and opens the count box. Nothing is sent here: the
// request waits in m_pendingBuy until ConfirmBuy adds the count.
void ShopDialog_cl::BuyRow(int32_t index)
{
    const ShopTab* tab = GetTab(m_curTab);
    if (!tab || OnRepurchaseTab()) return;
    // The index is the slot's own number within the whole tab, as InitTab's AddGoods gave it, not
    // its place among the rows shown.
    const auto slot = std::find_if(tab->slots.begin(), tab->slots.end(),
                                   [index](const VUserInterfaceShopSlot& s) { return s.GetSlotIndex() == index; });
    if (slot == tab->slots.end() || !slot->GetShopRow() || !slot->GetItemRow()) return;
    const tb_Shop& row = *slot->GetShopRow();
    const tb_Item& item = *slot->GetItemRow();
    // The row's own price comes first; at 0 the item's price counts, f9 for the special merchant
    // and f7 otherwise. With a row price of 0, an f7 of 50 and a quantity of 10, the price below
    // is 500.
    const int64_t unit = row.price != 0 ? row.price : (m_specialMerchant ? item.f9 : item.f7);
    const int64_t price = unit * row.quantity;
    int32_t n = CheckCanBuy(&item, row.quantity, price, row.currencyKind);
    if (n == 0 || !GameTableManager::GetInstance()->Find<tb_item_script>(item.Item_Script_ID)) return;
    // Filled before the box opens, so the NPC, row and merchant kind belong to this click even if
    // the player changes tabs before the OK.
    m_pendingBuy = {m_npcObjectId, static_cast<int32_t>(row.id), static_cast<int16_t>(row.quantity),
                    static_cast<uint8_t>(m_specialMerchant ? 1 : 0)};
    // The room may be the sum of several started stacks, so it is cut to one full stack.
    n = std::min<int32_t>(n, item.maxStack);
    if (row.purchaseLimitKind != 0 && row.purchaseLimitCount != 0)
    {
        n = std::min<int32_t>(n, row.purchaseLimitCount);
        const CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
        const ShopItemCount* entry = row.purchaseLimitKind == 1 ? grades.GetShopItemCount(static_cast<int32_t>(row.itemId))
                                                                : grades.GetShopItemCountEx(static_cast<int32_t>(row.itemId));
        if (entry)
        {
            // For limit kind 1 a bonus of 1 doubles the allowance. A limit of 5 then becomes 10,
            // and with 8 already counted 2 remain; the cut to the plain limit above still holds,
            // so one purchase never exceeds 5.
            const int32_t allowance = row.purchaseLimitCount * (row.purchaseLimitKind == 1 && entry->bonus == 1 ? 2 : 1);
            n = std::min(n, std::max(0, allowance - entry->count));
        }
    }
    const uint32_t itemId = row.itemId;
    const int32_t currency = m_shopCurrency;
    // Runs at once or later from the popup's answer, so it holds copies and looks the shop up
    // again instead of keeping a pointer to the dialog or the slot.
    auto openBox = [itemId, highest = n, price, currency]()
    {
        if (ShopDialog_cl* shop = FindDialog<ShopDialog_cl>())
            shop->OpenCountBox(CountBox::kGoods, kTradeBoxBuy, itemId, price, highest, currency, 1, false);
    };
    if (slot->GetLimitType() == 0)
    {
        openBox();
        return;
    }
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kPopupRestricted, kPopupRestricted, [openBox](int32_t button)
                       {
                           if (button == 0) openBox();
                           return true;
                       });
}

// The box answers the shop only while the shop is open; its OK then buys what it was opened for, whatever tab the
// player turned to meanwhile.
void ShopDialog_cl::OpenCountBox(CountBox purpose, int32_t kind, uint32_t itemId, int64_t price, int32_t highest,
                                 int32_t currency, int32_t shown, bool fixed)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!IsOpen() || !panel) return;
    // Written only once the box is certain to be asked for, since ConfirmBuy goes by it to decide
    // what an OK means.
    m_countBox = purpose;
    panel->CountBoxes().OpenTradeBox(kind, itemId, price, highest, currency, shown, fixed);
}

// The index points straight into m_repurchase, because ListRepurchaseEntries hands each row its
// place there.
void ShopDialog_cl::BuyRepurchaseRow(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_repurchase.size()) return;
    const STItemInfo& record = m_repurchase[static_cast<size_t>(index)].item;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* item = tables.GetItem(static_cast<uint32_t>(record.itemId));
    if (!item || !tables.Find<tb_item_script>(item->Item_Script_ID)) return;
    // A destroyed item costs 1 a piece. Five pieces with a sale price of 40 cost 200, and
    // destroyed ones 5.
    const int64_t unit = record.condition == kDestroyedCondition ? 1 : item->salePrice;
    const int32_t r = CheckCanBuy(item, record.count, unit * record.count, kCurrencyMoney);
    if (r == 0) return;
    m_repurchaseIndex = index;
    // The index alone is not enough: removing an earlier entry moves the later ones up, so
    // ConfirmBuy compares the server id as well.
    m_repurchaseServerId = record.serverId;
    const int32_t n = std::min<int32_t>(r, record.count);
    OpenCountBox(CountBox::kBuyBack, kTradeBoxBuy, static_cast<uint32_t>(record.itemId), unit, n, kCurrencyMoney, n, true);
}

void ShopDialog_cl::ConfirmBuy(int32_t count)
{
    // Taking the purpose also clears it, so a second OK for the same box sends nothing.
    const CountBox purpose = std::exchange(m_countBox, CountBox::kNone);
    if (purpose == CountBox::kBuyBack)
    {
        // The entry may have been bought back or dropped from the list while the box was up.
        const bool entryStays = m_repurchaseIndex >= 0 && static_cast<size_t>(m_repurchaseIndex) < m_repurchase.size() &&
                                m_repurchase[static_cast<size_t>(m_repurchaseIndex)].item.serverId == m_repurchaseServerId;
        // An entry that has moved to another index fails the check too, and nothing is sent. The
        // count is not used: the request carries the whole record.
        if (entryStays)
            CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_REPURCHASER(
                m_npcObjectId, m_repurchase[static_cast<size_t>(m_repurchaseIndex)].item);
        return;
    }
    if (purpose != CountBox::kGoods) return;
    STShopBuyRequest request = m_pendingBuy;
    // The request holds 16 bits, so a count of 40000 is sent as 32767 and a negative one as 0.
    request.count = static_cast<int16_t>(std::clamp<int32_t>(count, 0, std::numeric_limits<int16_t>::max()));
    CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_BUY(request);
}

void ShopDialog_cl::SellItem(const VUserInterfaceItem* slot)
{
    if (m_npcObjectId == 0 || !slot) return;
    const tb_Item* item = slot->GetItemRow();
    if (!item) return;
    const uint8_t saleRestriction = item->f17_19[0];
    // Values 1 and 3 refuse the sale; any other value lets it go on.
    if (saleRestriction == 1 || saleRestriction == 3)
    {
        ShowPopup(kPopupNoSale);
        return;
    }
    // NPC, merchant kind and slot are kept from the moment of the click, and ConfirmSell sends
    // these rather than the shop's state at the OK.
    m_pendingSellNpc = m_npcObjectId;
    m_pendingSellSpecial = m_specialMerchant ? 1 : 0;
    m_pendingSell = slot->GetSlotRef();
    const STItemInfo& record = slot->GetItem();
    // A destroyed item brings 1 a piece at either kind of merchant; otherwise the merchant kind
    // chooses the sale price.
    const int64_t unit = record.condition == kDestroyedCondition ? 1
                                                                 : (m_specialMerchant ? item->secondSalePrice : item->salePrice);
    const int64_t total = unit * record.count;
    const std::u16string amount = FormatUnitText(m_specialMerchant ? kCurrencyShopPoint : kCurrencyMoney, total);
    if (!GameTableManager::GetInstance()->Find<tb_item_script>(item->Item_Script_ID)) return;
    const uint32_t itemId = static_cast<uint32_t>(record.itemId);
    const int32_t count = record.count;
    const int32_t currency = item->secondSalePrice != 0 ? kCurrencyShopPoint : kCurrencyMoney;
    auto openBox = [itemId, count, unit, currency]()
    {
        // Opened with no buying purpose, so a ConfirmBuy in the meantime would send nothing; the
        // sale's OK belongs to ConfirmSell.
        if (ShopDialog_cl* shop = FindDialog<ShopDialog_cl>())
            shop->OpenCountBox(CountBox::kNone, kTradeBoxSell, itemId, unit, count, currency, count, false);
    };
    // Only an item that is both below the valuable grade and not upgraded skips the question; one
    // upgrade level is enough to ask.
    if (item->grade < kValuableSaleGrade && record.upgradeLevel == 0)
    {
        openBox();
        return;
    }
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(
            kPopupValuableSale, kPopupValuableSale,
            [openBox](int32_t button)
            {
                if (button == 0) openBox();
                return true;
            },
            amount.c_str());
}

// The count is ignored: the slot remembered by SellItem is sent as a list of one position.
void ShopDialog_cl::ConfirmSell(int32_t)
{
    STItemSlotRefList positions;
    positions.refs.push_back(m_pendingSell);
    CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_SELL(m_pendingSellNpc, m_pendingSellSpecial, positions);
}
