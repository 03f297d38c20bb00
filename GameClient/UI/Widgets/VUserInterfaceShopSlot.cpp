/*
 * Turns shop table rows and the player's own items into rows of the shop dialog's lists, each sent
 * to the clip's SetList as a fixed set of positional values. For a buy entry, Init looks up the
 * table rows once, and AddListRow then works out locks, stock and price from the customer-grade
 * data as it stands at that call. Sell rows need no slot object and come straight from the item
 * record. Both paths share one helper for common columns, so a position must keep its meaning in
 * both.
 */
#include "GameClient/UI/Widgets/VUserInterfaceShopSlot.h"

#include <algorithm>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr size_t kMaxText = 79;
constexpr uint16_t kTextCreditGrade = 21002, kTextListButton = 312, kTextGradeLocked = 21029, kTextSoldOut = 21030,
                   kTextStockDaily = 18915, kTextStockWeekly = 18916;
// Positions 0 to 17; both row builders fill every one of them, so a new column means raising this
// and setting it in both.
constexpr uint32_t kListValues = 18;

std::string ItemIconFile(const tb_item_script& script)
{
    return OS::Format("%s.png", WideToStdString(script.iconName.c_str()).c_str());
}

// 1 when the player's level is too low, plus 2 when the item is for another class; 0 for items anyone uses.
int32_t LevelAndClassValue(const tb_Item& item, const tb_Item_Classify& classify)
{
    if (!LocalPlayerView::Exists()) return 0;
    const int32_t level = LocalPlayerView::Level();
    const int32_t classId = LocalPlayerView::ClassId();
    // These two item types skip both checks, whatever level or class their row names.
    if (classify.itemType == 28 || classify.itemType == 25) return 0;
    int32_t value = level < item.requiredLevel ? 1 : 0;
    // Class 0 means no class restriction. A level 20 player looking at a level 30 item of another
    // class gets 1 + 2 = 3, which equals kLimitLevelAndClass; Init stores the result as the slot's
    // limit type.
    if (item.classId != 0 && item.classId != classId) value += 2;
    return value;
}

// Values 1 to 4 and 9 to 10, which shop and sell rows share.
void SetItemColumns(VScaleformValueArg& args, const tb_Item& item, const tb_Item_Classify& classify,
                    const tb_item_script& script)
{
    // The level goes out as text, unlike the numeric values in columns 9 and 10.
    args.Set(1, VScaleformValue(OS::Format("%d", static_cast<int32_t>(item.requiredLevel))));
    args.Set(3, VScaleformValue(ItemIconFile(script)));
    args.Set(4, VScaleformValue(GetSlotMaskIconPath(item.grade)));
    args.Set(9, VScaleformValue(LevelAndClassValue(item, classify)));
    args.Set(10, VScaleformValue(static_cast<int32_t>(item.grade)));
}

// The remaining purchases of a limited entry; none for unlimited ones.
std::optional<int32_t> RemainingStock(const tb_Shop& shop)
{
    const CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    int32_t limit = shop.purchaseLimitCount;
    std::optional<int32_t> bought;
    if (shop.purchaseLimitKind == 1)
    {
        if (const ShopItemCount* entry = grades.GetShopItemCount(static_cast<int32_t>(shop.itemId)))
        {
            // The bonus doubles the limit before the purchases are subtracted: limit 5 with bonus
            // 1 and 7 bought leaves 10 - 7 = 3.
            if (entry->bonus == 1) limit *= 2;
            bought = entry->count;
        }
    }
    else if (shop.purchaseLimitKind == 2)
    {
        // The second kind has its own counter and takes no account of the bonus.
        if (const ShopItemCount* entry = grades.GetShopItemCountEx(static_cast<int32_t>(shop.itemId)))
            bought = entry->count;
    }
    else
        return std::nullopt;
    // Without a counter entry nothing has been bought yet and the whole limit remains. The lower
    // bound keeps 7 bought of 5 at 0 instead of -2.
    return bought ? std::max(0, limit - *bought) : limit;
}
} // namespace

bool VUserInterfaceShopSlot::Init(int32_t index, const tb_Shop& shopRow)
{
    m_slotGroup = kShopDialogType;
    m_slotIndex = index;
    m_extraPosition = index;
    m_slotFlags &= ~kSlotEmpty;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    m_itemRow = tables.GetItem(shopRow.itemId);
    m_classifyRow = m_itemRow ? tables.FindItemClassify(m_itemRow->Item_Classify) : nullptr;
    if (!m_itemRow || !m_classifyRow) return false;
    // A missing script row does not fail Init, but AddListRow will then add no row.
    m_scriptRow = tables.Find<tb_item_script>(m_itemRow->Item_Script_ID);
    // Keeps the address of the caller's row, so that row must outlive the slot.
    m_shopRow = &shopRow;
    m_slotFlags = 0;
    m_locked = 0;
    m_limitType = LevelAndClassValue(*m_itemRow, *m_classifyRow);
    return true;
}

void VUserInterfaceShopSlot::AddListRow(int32_t npcId, bool useBuyPrice, const VScaleformValue& listClip)
{
    // Set before the checks, so the slot counts as shown even when a missing table row keeps it
    // out of the list.
    m_slotFlags |= kSlotShown;
    const tb_UI_String* listText = GameTableManager::GetInstance()->FindUIString(kTextListButton);
    if (!m_itemRow || !m_classifyRow || !m_scriptRow || !m_shopRow || !listText) return;
    const tb_Shop& shop = *m_shopRow;
    const tb_Item& item = *m_itemRow;

    // An NPC without credit data locks nothing by grade.
    bool gradeLocked = false, soldOut = false;
    if (const NpcCreditInfo* credit = CCustomerGradeMgr::GetInstance().GetNpcCredit(npcId))
        gradeLocked = credit->grade < shop.creditGrade;
    const std::optional<int32_t> remaining = RemainingStock(shop);
    // The grade lock takes precedence, so a row never carries both marks and column 16 has one
    // reason to show.
    if (remaining && *remaining < 1 && !gradeLocked) soldOut = true;
    m_locked = (gradeLocked || soldOut) ? 1 : 0;

    // A bundle of an expensive item overflows 32 bits.
    const uint32_t unitPrice = shop.price != 0 ? shop.price : (useBuyPrice ? item.f9 : item.f7);
    // The entry's own price wins, and 0 falls back to one of two item columns. The cast comes
    // before the product: 50,000,000 times 100 is 5,000,000,000, above the unsigned 32-bit maximum
    // of 4,294,967,295.
    const int64_t price = static_cast<int64_t>(unitPrice) * shop.quantity;

    VScaleformValueArg args(kListValues);
    args.Set(0, VScaleformValue(BoundedText(m_scriptRow->itemName, kMaxText)));
    SetItemColumns(args, item, *m_classifyRow, *m_scriptRow);
    args.Set(
        2, VScaleformValue(BoundedText(shop.creditGrade != 0 ? FormatUIStringNumber(kTextCreditGrade, shop.creditGrade)
                                                             : GetUIString(m_classifyRow->f16_17[0]),
                                       kMaxText)));
    // The bundle size appears only for unlimited entries, though the price in column 6 always
    // covers the whole bundle.
    args.Set(5, VScaleformValue(shop.purchaseLimitKind == 0 ? OS::Format("%d", static_cast<int32_t>(shop.quantity))
                                                            : std::string()));
    args.Set(6, VScaleformValue(price));
    args.Set(7, VScaleformValue(m_slotIndex));
    args.Set(8, VScaleformValue(BoundedText(listText->text, kMaxText)));
    args.Set(11, VScaleformValue(static_cast<int32_t>(shop.currencyKind)));
    args.Set(12, VScaleformValue(gradeLocked || soldOut));
    args.Set(13, VScaleformValue(gradeLocked));
    args.Set(14, VScaleformValue(soldOut));
    // Column 15 marks a destroyed item, which only a sell row can have.
    args.Set(15, VScaleformValue(false));
    args.Set(16, VScaleformValue(gradeLocked ? GetUIString(kTextGradeLocked)
                                             : (soldOut ? GetUIString(kTextSoldOut) : std::u16string())));
    // The test below asks whether a count exists, not whether it is above zero, so a sold-out
    // entry still shows its 0.
    std::u16string stock;
    if (remaining)
        stock = FormatUIStringNumber(shop.purchaseLimitKind == 1 ? kTextStockDaily : kTextStockWeekly, *remaining);
    args.Set(17, VScaleformValue(stock));
    listClip.Apply("SetList", args);
}

void AddSellListRow(const STItemInfo& record, int32_t listIndex, const VScaleformValue& listClip)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* item = tables.GetItem(static_cast<uint32_t>(record.itemId));
    const tb_item_script* script = item ? tables.Find<tb_item_script>(item->Item_Script_ID) : nullptr;
    const tb_Item_Classify* classify = item ? tables.FindItemClassify(item->Item_Classify) : nullptr;
    const tb_UI_String* listText = GameTableManager::GetInstance()->FindUIString(kTextListButton);
    // A missing row in any of these tables leaves the item out of the list without an error.
    if (!item || !script || !classify || !listText) return;

    std::u16string name = script->itemName;
    // Only items with a reinforce id show their level: level 7 appends " +7", level 0 appends
    // nothing.
    if (item->reinforceId != 0 && record.upgradeLevel != 0)
        name += OS::Utf8ToUtf16(OS::Format(" +%d", record.upgradeLevel));
    const bool destroyed = record.condition == 2;
    // A destroyed item sells for 1 apiece. Three pieces with a sale price of 250 bring 750, or 3
    // when destroyed.
    const int64_t price = static_cast<int64_t>(destroyed ? 1u : item->salePrice) * record.count;

    VScaleformValueArg args(kListValues);
    args.Set(0, VScaleformValue(BoundedText(name, kMaxText)));
    SetItemColumns(args, *item, *classify, *script);
    args.Set(2, VScaleformValue(BoundedText(GetUIString(classify->f16_17[0]), kMaxText)));
    args.Set(5, VScaleformValue(OS::Format("%d", static_cast<int32_t>(record.count))));
    args.Set(6, VScaleformValue(price));
    args.Set(7, VScaleformValue(listIndex));
    args.Set(8, VScaleformValue(BoundedText(listText->text, kMaxText)));
    // Buy rows send the shop entry's currency kind here; sell rows always send 1.
    args.Set(11, VScaleformValue(1));
    // The player's own items are never grade-locked or sold out, so the three lock columns stay
    // false and the texts in 16 and 17 stay empty.
    args.Set(12, VScaleformValue(false));
    args.Set(13, VScaleformValue(false));
    args.Set(14, VScaleformValue(false));
    args.Set(15, VScaleformValue(destroyed));
    args.Set(16, VScaleformValue(std::u16string()));
    args.Set(17, VScaleformValue(std::u16string()));
    listClip.Apply("SetList", args);
}
