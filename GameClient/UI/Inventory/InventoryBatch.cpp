// What the inventory does for the NPC shop and the other windows beyond holding the items: the sale and the
// disassembly of the items the player selected, the repair cost of the bags, and the cool-down of an item group.
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/ItemRepair.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"

#include <algorithm>

namespace
{
// The order here is the order in which CollectMarked walks the containers, so a collected list
// holds bag slots first, then costume slots, then cash slots.
constexpr int32_t kInventoryKinds[] = {InventoryDialog_cl::kBagContainer, InventoryDialog_cl::kCostumeContainer,
                                       InventoryDialog_cl::kCashContainer};
// Each of the two actions has a plain box and one for a valuable selection; Selection::IsValuable
// picks between them.
constexpr uint16_t kPopupSell = 302;
constexpr uint16_t kPopupSellValuable = 303;
constexpr uint16_t kPopupDisassemble = 884;
constexpr uint16_t kPopupDisassembleValuable = 885;
// The limit is inclusive: ten selected slots still open the box, eleven are refused before it.
constexpr size_t kMaxDisassembled = 10;
constexpr uint8_t kValuableSaleGrade = 3;
constexpr uint8_t kDestroyedCondition = 2;
constexpr int32_t kUnitMoney = 1;
constexpr int32_t kUnitSecondCurrency = 6;
constexpr int32_t kBatchSoundVariant = 4;
// The usable item categories, whose group shares one cool-down.
constexpr uint8_t kUsableCategory = 11;
// Items of this category join a shared cool-down in the bags, but StartItemCoolTime leaves them
// out of its quick slot step.
constexpr uint8_t kTeleportCategory = 112;

bool HasMark(const VUserInterfaceItem& cell, uint32_t mark)
{
    return (cell.GetItemFlags() & mark) != 0;
}

// Null stands both for a shop dialog that does not exist and for one that is not open, so callers
// need a single test.
ShopDialog_cl* OpenShop()
{
    ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    return IsOpenDialog(shop) ? shop : nullptr;
}

// This runs on refusals and on the answer of a box, by which time the shop may be closed or gone.
// It therefore looks the dialog up again and accepts a missing one instead of going through
// OpenShop.
void EndShopMode()
{
    if (ShopDialog_cl* shop = FindDialog<ShopDialog_cl>()) shop->EndRepairMode();
}

void PlayBatchSound(const char* name)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound(name, kBatchSoundVariant);
}

// What the selected slots add up to: their positions in slot order, tab by tab, the highest grade and upgrade
// level among them, and their sale value in the shop's currency.
struct Selection
{
    // StillSelected reads positions and serverIds with the same index, so both lists must grow
    // together.
    STItemSlotRefList positions;
    // The server id each position held, in the same order.
    std::vector<int64_t> serverIds;
    uint8_t highestGrade = 0;
    uint8_t highestUpgrade = 0;
    int64_t total = 0;

    // Either condition is enough: a grade 3 item without upgrades is valuable, and so is a grade 0
    // item at upgrade level 1.
    bool IsValuable() const { return highestGrade >= kValuableSaleGrade || highestUpgrade > 0; }
};

// A destroyed item sells for 1 a piece.
int64_t PieceValue(const VUserInterfaceItem& cell, bool secondCurrency)
{
    // This test comes before the table lookup, so a destroyed item is worth 1 even without a table
    // row and whatever the currency. A stack of 5 destroyed pieces adds 5 to the total.
    if (cell.GetItem().condition == kDestroyedCondition) return 1;
    const tb_Item* row = cell.GetItemRow();
    // An item without a table row adds nothing to the total, yet its position stays in the
    // selection.
    if (!row) return 0;
    return secondCurrency ? row->secondSalePrice : row->salePrice;
}
} // namespace

// Walks every cell, empty ones included, so that no mark outlives the item it was set for. Only
// the bits of the given mark are dropped: flags 6 with mark 2 become 4.
void InventoryDialog_cl::ClearItemMark(uint32_t mark)
{
    for (ItemSlotArray& slots : m_tabs)
        for (int32_t n = 0; n < slots.GetSize(); ++n)
        {
            VUserInterfaceItem* cell = slots.Cell(n);
            cell->SetItemFlags(cell->GetItemFlags() & ~mark);
        }
}

// Appends to the list without emptying it, so the caller passes a fresh list when it wants only
// this result. Empty slots are passed over even when their flags carry the mark.
void InventoryDialog_cl::CollectMarked(STItemSlotRefList& list, uint32_t mark) const
{
    for (const int32_t kind : kInventoryKinds)
    {
        // The result is used without a null test because the kinds listed above are the kinds of
        // the three tabs.
        const ItemSlotArray* slots = GetSlotArray(kind);
        for (int32_t n = 0; n < slots->GetSize(); ++n)
            if (const VUserInterfaceItem* cell = slots->Filled(n); cell && HasMark(*cell, mark))
                list.refs.push_back({static_cast<uint8_t>(kind), static_cast<int16_t>(n)});
    }
}

void InventoryDialog_cl::ClearSelectionMarks()
{
    ClearItemMark(VUserInterfaceItem::kItemSelected);
}

void InventoryDialog_cl::CollectSelected(STItemSlotRefList& list) const
{
    CollectMarked(list, VUserInterfaceItem::kItemSelected);
}

void InventoryDialog_cl::ClearMaterialMarks()
{
    ClearItemMark(VUserInterfaceItem::kItemMaterial);
}

void InventoryDialog_cl::CollectMaterialPositions(STItemSlotRefList& list) const
{
    CollectMarked(list, VUserInterfaceItem::kItemMaterial);
}

namespace
{
constexpr uint8_t kBestCardUseKind = 5;

// Null means that the item has no classification, is not a card, or is a card without a row of its
// own. FindBestSlotByItemId rules out the first two beforehand, so a null there can only mean the
// missing row.
const tb_Akashic_Records* CardRecordOf(const VUserInterfaceItem& cell)
{
    if (!cell.GetClassifyRow() || cell.GetClassifyRow()->useKind != kBestCardUseKind) return nullptr;
    return GameTableManager::GetInstance()->FindAkashicRecords(static_cast<uint32_t>(cell.GetItem().itemId));
}
} // namespace

// For an item that is not a card, the first slot holding it in tab order is the answer. Among
// cards, the first with full experience wins at once, otherwise the one with the most experience
// above 0. With a maximum of 100 and cards at 0, 40 and 70, the card at 70 is returned; cards that
// all stand at 0 give null.
const VUserInterfaceItem* InventoryDialog_cl::FindBestSlotByItemId(int32_t itemId) const
{
    const VUserInterfaceItem* best = nullptr;
    for (const ItemSlotArray& slots : m_tabs)
        for (int32_t n = 0; n < slots.GetSize(); ++n)
        {
            const VUserInterfaceItem* cell = slots.Filled(n);
            if (!cell || cell->GetItem().itemId != itemId || !cell->GetClassifyRow()) continue;
            if (cell->GetClassifyRow()->useKind != kBestCardUseKind) return cell;
            // A card whose card row is missing cannot be weighed: the rest of its tab is not searched.
            const tb_Akashic_Records* card = CardRecordOf(*cell);
            // The break leaves only the slot loop: the next tab is still searched, and a card
            // found earlier is kept as best.
            if (!card) break;
            // A negative value must become 0 before the cast; as an unsigned number, -1 would
            // exceed 4 billion and pass for a full card.
            const uint32_t exp = static_cast<uint32_t>(std::max(cell->GetItem().exp, 0));
            if (exp >= card->MaxExp()) return cell;
            // The strict comparison keeps the earlier slot when two cards have equal experience.
            // The plain cast of best is sound because only cards above 0 get there.
            if (exp > 0 && (!best || exp > static_cast<uint32_t>(best->GetItem().exp))) best = cell;
        }
    return best;
}

// Counts slots, not pieces: the stack count of a cell is not added.
int32_t InventoryDialog_cl::CountCardsOfRarity(uint8_t rarity) const
{
    int32_t count = 0;
    for (const ItemSlotArray& slots : m_tabs)
        for (int32_t n = 0; n < slots.GetSize(); ++n)
            if (const VUserInterfaceItem* cell = slots.Filled(n))
                if (const tb_Akashic_Records* card = CardRecordOf(*cell); card && card->Rarity() == rarity) ++count;
    return count;
}

// The grade is a lower bound, so asking for 3 also finds grade 4. A marked item without a table
// row never matches.
bool InventoryDialog_cl::HasMarkedOfGrade(int32_t grade, uint32_t mark) const
{
    for (const ItemSlotArray& slots : m_tabs)
        for (int32_t n = 0; n < slots.GetSize(); ++n)
            if (const VUserInterfaceItem* cell = slots.Filled(n);
                cell && HasMark(*cell, mark) && cell->GetItemRow() && cell->GetItemRow()->grade >= grade)
                return true;
    return false;
}

bool InventoryDialog_cl::HasSelectedOfGrade(int32_t grade) const
{
    return HasMarkedOfGrade(grade, VUserInterfaceItem::kItemSelected);
}

bool InventoryDialog_cl::HasMarkedMaterialOfGrade(int32_t grade) const
{
    return HasMarkedOfGrade(grade, VUserInterfaceItem::kItemMaterial);
}

namespace
{
// The currency only decides which price feeds the total; positions, grades and upgrade levels come
// out the same for both.
Selection CollectSelection(const InventoryDialog_cl& inventory, bool secondCurrency)
{
    Selection selection;
    inventory.CollectSelected(selection.positions);
    for (const STItemSlotRef& at : selection.positions.refs)
    {
        const VUserInterfaceItem* cell = inventory.GetSlotArray(at.containerKind)->Filled(at.slot);
        // A slot that cannot be read still gets an entry, 0, which keeps the ids in step with the
        // positions.
        selection.serverIds.push_back(cell ? cell->GetItem().serverId : 0);
        if (!cell) continue;
        const uint8_t grade = cell->GetItemRow() ? cell->GetItemRow()->grade : 0;
        selection.highestGrade = std::max(selection.highestGrade, grade);
        selection.highestUpgrade = std::max(selection.highestUpgrade, cell->GetItem().upgradeLevel);
        // The product is formed in 64 bits: 300 pieces at 10,000,000 each make 3,000,000,000,
        // which a signed 32-bit integer cannot hold.
        selection.total += static_cast<int64_t>(cell->GetItem().count) * PieceValue(*cell, secondCurrency);
    }
    return selection;
}
// The answer of a box acts only on what it asked about: when any slot holds another item by then (a line-up, a
// move or a reply changed it), nothing is sent.
bool StillSelected(const Selection& selection)
{
    // The inventory is looked up again because the answer comes later, when the dialog may no
    // longer exist.
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return false;
    for (size_t n = 0; n < selection.positions.refs.size(); ++n)
    {
        const STItemSlotRef& at = selection.positions.refs[n];
        // One slot that differs drops the whole batch. The server id is compared, not the item id,
        // so another copy of the same item in that slot does not pass. The selection marks are not
        // read again.
        if (!inventory->HoldsItem(at.containerKind, at.slot, selection.serverIds[n])) return false;
    }
    return true;
}
} // namespace

// True means that the box was opened, not that anything was sold; the packet goes out only from
// the box's answer. False means that there was no open shop, no selection or no message box.
bool InventoryDialog_cl::ConfirmSellSelected(int32_t npcId, uint8_t specialMerchant)
{
    if (!OpenShop()) return false;
    UIManager::GetInstance().GetInputHandler().SetCursorType(0, true);
    // The shop's flag: a special merchant pays in the second currency, at the items' second price.
    const bool secondCurrency = specialMerchant != 0;
    const Selection selection = CollectSelection(*this, secondCurrency);
    MessageBoxDialog_cl* box = GetMessageBox();
    // No box will call back on this path, so the shop mode has to be ended here.
    if (selection.positions.refs.empty() || !box)
    {
        EndShopMode();
        return false;
    }
    const uint16_t popup = selection.IsValuable() ? kPopupSellValuable : kPopupSell;
    // The total is formatted once, so the box shows the value the items had when it was opened.
    const std::u16string amount = FormatUnitText(secondCurrency ? kUnitSecondCurrency : kUnitMoney, selection.total);
    // The box keeps the positions it asked about and sends those.
    box->OpenPopup(
        popup, popup,
        [npcId, specialMerchant, selection](int32_t button)
        {
            // Button 0 is the confirming answer. The lambda holds copies of the selection and the
            // ids and does not use this dialog's pointer, so it stays valid if the inventory goes
            // away while the box is open.
            if (button == 0 && StillSelected(selection))
            {
                CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_SELL(npcId, specialMerchant, selection.positions);
                PlayBatchSound("Button_Sell");
            }
            // Every answer ends the shop mode, whether the packet was sent, the player declined or
            // the selection had changed.
            EndShopMode();
            return true;
        },
        amount.c_str());
    return true;
}

// Follows the same course as ConfirmSellSelected, with a limit on the number of slots and no
// amount in the box.
bool InventoryDialog_cl::ConfirmDisassembleSelected(int32_t npcId)
{
    if (!OpenShop()) return false;
    UIManager::GetInstance().GetInputHandler().SetCursorType(0, true);
    // The total is not used here, so the currency argument has no effect on the result.
    const Selection selection = CollectSelection(*this, false);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (selection.positions.refs.empty() || selection.positions.refs.size() > kMaxDisassembled || !box)
    {
        EndShopMode();
        return false;
    }
    const uint16_t popup = selection.IsValuable() ? kPopupDisassembleValuable : kPopupDisassemble;
    box->OpenPopup(popup, popup,
                   [npcId, selection](int32_t button)
                   {
                       if (button == 0 && StillSelected(selection))
                       {
                           CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_DISASSEMBLE_EX(npcId,
                                                                                            selection.positions);
                           PlayBatchSound("Button_Decomposition");
                       }
                       EndShopMode();
                       return true;
                   });
    return true;
}

// Adds up all three tabs, whatever tab is on view. An empty slot and an item without a table row
// both leave row null, and an item at full durability costs nothing, so a bag in full repair gives
// 0.
int64_t InventoryDialog_cl::GetRepairCost() const
{
    int64_t total = 0;
    for (const ItemSlotArray& slots : m_tabs)
        for (int32_t n = 0; n < slots.GetSize(); ++n)
        {
            const VUserInterfaceItem* cell = slots.Filled(n);
            const tb_Item* row = cell ? cell->GetItemRow() : nullptr;
            if (row && cell->GetItem().durability < row->maxDurability)
                total += ItemRepair::CalcPlainRepairCost(*row, cell->GetItem().durability, false);
        }
    return total;
}

namespace
{
// Both table rows are needed: the classification gives the category, the item row the group. Equal
// group numbers alone do not match, since other categories carry that field too.
bool SharesItemCoolTime(const VUserInterfaceItem& cell, uint8_t group)
{
    const tb_Item_Classify* classify = cell.GetClassifyRow();
    const tb_Item* row = cell.GetItemRow();
    return classify && row && (classify->useKind == kUsableCategory || classify->useKind == kTeleportCategory) &&
           row->coolTimeGroup == group;
}
} // namespace

// Starts the cool-down in three places: the skill list, every bag and cash cell of the same group,
// and the quick slots. The used item is reached through the same group test as the others. An
// empty slot starts nothing.
void InventoryDialog_cl::StartItemCoolTime(int32_t containerKind, int32_t slot)
{
    const VUserInterfaceItem* used = GetSlot(containerKind, slot);
    const tb_Item* row = used ? used->GetItemRow() : nullptr;
    if (!row) return;
    CMySkillList::GetInstance().StartItemCoolTime(*row);
    const float lengthMs = static_cast<float>(row->coolTimeMs);
    // The costume tab holds no usable items.
    for (const int32_t kind : {kBagContainer, kCashContainer})
    {
        ItemSlotArray* slots = GetSlotArray(kind);
        for (int32_t n = 0; n < slots->GetSize(); ++n)
        {
            VUserInterfaceItem* cell = slots->Filled(n);
            if (!cell || !SharesItemCoolTime(*cell, row->coolTimeGroup)) continue;
            // Cells on another tab or page, or in a closed window, get their cool-down as well;
            // only the last argument tells SlotCoolStart that they are not on view.
            const bool shown = GetVisible() && kind == m_shownKind && n / kSlotsPerPage == m_currentPage;
            cell->SlotCoolStart(lengthMs, 0.0f, !shown);
        }
    }
    const tb_Item_Classify* classify = used->GetClassifyRow();
    QuickSlotDialog_cl* quickSlots = FindDialog<QuickSlotDialog_cl>();
    if (!quickSlots || !classify || classify->useKind != kUsableCategory) return;
    const int32_t itemId = used->GetItem().itemId;
    // GetItemCount looks only in the tab the item belongs to, so the quick slots start nothing
    // when that tab holds none.
    if (GetItemCount(itemId) > 0) quickSlots->StartItemSlotCoolTime(itemId, static_cast<int32_t>(row->coolTimeMs));
}
