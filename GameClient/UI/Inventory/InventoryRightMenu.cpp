// The inventory's right-click menu and slot tooltip. A right click on a filled slot offers the entries that the
// item and the open windows allow, each shown enabled or disabled; choosing one runs its action on whatever the
// slot holds then. Pointing at a slot shows the item's tooltip beside the worn item of its place.
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotFacts.h"
#include "GameClient/UI/Inventory/PackageRandomBoxDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include <algorithm>
#include <iterator>
#include <vector>

using ItemSlotFacts::EquipKeyOf;
using ItemSlotFacts::HasRows;
using ItemSlotFacts::MaxStackOf;
using ItemSlotFacts::TabValueOf;

namespace
{
// A classify row with this id gets neither of the two wearing entries (2 and 3), even when its
// category is 1 or 2.
constexpr uint32_t kNoEquipClassifyId = 120100;
constexpr uint8_t kUnsplittableCategory = 27;
// An item in this condition loses the socket entry (12) and the market entry (19); the restore
// entry (20) is shown for this condition alone.
constexpr uint8_t kRepairableDestroyedCondition = 2;
constexpr int32_t kMarketServerOption = 11;
constexpr uint16_t kPopupMarketInMaze = 52324;
constexpr uint16_t kPopupMarketWornDown = 3067;
// This number must equal kMarketRegistration in the trade-password gate. CheckTradePassword stores
// it as the pending kind and PerformPendingTradeAction switches on it, so a different value would
// run another action.
constexpr int32_t kTradeGateMarket = 5;
constexpr int32_t kTargetingMode1 = 1;
constexpr int32_t kTargetingMode3 = 3;
constexpr int32_t kMenuDivideNoText = 0;
// The dialog types the entries name.
constexpr int32_t kShopType = 5;
constexpr int32_t kCultivationType = 75;
constexpr int32_t kHelperInfoType = 53;
constexpr int32_t kUnsealType = 65;
constexpr int32_t kRestoreType = 67;
constexpr int32_t kBroochComposeType = 68;
constexpr int32_t kLeagueInventoryType = 76;
constexpr int32_t kSoulStoneType = 89;
// The categories whose use the menu offers (entry 5), and the boxes among them that a refused use opens anyway.
constexpr uint8_t kUseCategories[] = {5,  6,  11, 12, 13, 53, 54, 55, 56, 63, 64, 65, 66, 67, 68, 71, 74, 79,
                                      80, 81, 82, 83, 84, 85, 86, 90, 91, 92, 93, 94, 97, 106, 110, 111, 112};
// Each of these must also stand in kUseCategories. Entry 24 appears only when the use requirement
// fails, so a box missing from the longer list would have no opening entry at all once its
// requirement is met.
constexpr uint8_t kBoxCategories[] = {53, 54, 56, 86};
constexpr uint8_t kEquipUseCategory = 5;
constexpr uint8_t kMenuSkillPointCategory = 64;
constexpr uint8_t kBroochMaterialCategory = 52;
constexpr int32_t kBroochRows = 5;

// The array is taken by reference so that its length is deduced; a list can grow without a count
// to keep in step.
template <size_t N> bool IsOneOf(uint8_t value, const uint8_t (&list)[N])
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Reads the classify row without a null test. The menu's two ways in, MenuEntryStates and
// RightMenuAction, test HasRows before any row function runs, and a new caller has to do the same.
uint8_t CategoryOf(const VUserInterfaceItem& slot)
{
    return slot.GetClassifyRow()->useKind;
}

// Gives null for a missing panel, an unknown dialog and a closed one alike, so a caller can read a
// non-null result as "the window is open now".
QuillmarshDialogBase_cl* OpenDialogOfType(int32_t type)
{
    InGamePanel_cl* panel = GetInGamePanel();
    QuillmarshDialogBase_cl* dialog = panel ? panel->DialogOfType(type) : nullptr;
    return IsOpenDialog(dialog) ? dialog : nullptr;
}

// For entries that are either usable or left out. It never yields the disabled state; a condition
// the player should see as unmet goes through PassedOrNot instead.
int32_t ShownWhen(bool shown)
{
    return shown ? InventoryDialog_cl::kMenuEnabled : InventoryDialog_cl::kMenuAbsent;
}

// For entries that stay in the menu when their check fails. Callers first return kMenuAbsent where
// the entry makes no sense for the item, then pass the remaining check here.
int32_t PassedOrNot(bool passed)
{
    return passed ? InventoryDialog_cl::kMenuEnabled : InventoryDialog_cl::kMenuDisabled;
}

// An open window that takes the item as a drop beside its slots.
bool DropOnOpen(int32_t type, VUserInterfaceItem& slot)
{
    // The window is looked up again at the click, because it may have closed while the menu was
    // up; in that case the result is false and nothing is dropped.
    QuillmarshDialogBase_cl* dialog = OpenDialogOfType(type);
    return dialog && dialog->DropItem(&slot, -1);
}

bool SoulStoneOnTab(int32_t tab)
{
    // A dynamic_cast of null gives null, so a closed window needs no test of its own. Entries 22
    // and 23 ask for tabs 0 and 1 and share one action, so at most one of them is shown.
    const auto* soulStone = dynamic_cast<SoulStoneManagementDialog_cl*>(OpenDialogOfType(kSoulStoneType));
    return soulStone && soulStone->GetTab() == tab;
}

// The bank tab of the same items as the inventory tab: room there is an empty slot or a stack with room.
bool BankHasRoomFor(const VUserInterfaceItem& slot, int32_t inventoryKind)
{
    const BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    // Translates the inventory kind to a bank tab value before asking for the bank's own kind: 2
    // becomes 0, 4 becomes 2, and every other kind becomes 13. A negative answer means no such
    // bank tab and counts as no room.
    const int32_t kind = BankDialog_cl::BankKindOfTabValue(inventoryKind == 2 ? 0 : inventoryKind == 4 ? 2 : 13);
    if (!bank || kind < 0) return false;
    return bank->FindEmptySlot(kind) >= 0 ||
           bank->FindStackSlot(kind, slot.GetItem().itemId, slot.GetItem().count) >= 0;
}

// Joins the open test and the type test: the result is null when the window is closed or when the
// dialog under that type number is of another class. Dialog must declare kDialogType.
template <typename Dialog> Dialog* OpenDialogOf()
{
    return dynamic_cast<Dialog*>(OpenDialogOfType(Dialog::kDialogType));
}

// Below the reinforce row's highest level (0 sets no limit); an item without a row is not upgraded here.
bool CanBeUpgraded(const VUserInterfaceItem& slot)
{
    const tb_Item& row = *slot.GetItemRow();
    const GameTableManager* tables = GameTableManager::GetInstance();
    // A reinforce id of 0 is not looked up, and a missing table manager gives null as well; both
    // make the item not upgradable.
    const tb_Reinforce* reinforce = tables && row.reinforceId != 0 ? tables->Find<tb_Reinforce>(row.reinforceId) : nullptr;
    // The comparison is strict. With a highest level of 10, an item at level 9 passes and one at
    // 10 does not; with 0 the level is not compared.
    return reinforce && (reinforce->MaxLevel() == 0 || slot.GetItem().upgradeLevel < reinforce->MaxLevel());
}

bool SkillPointsBelowLimit()
{
    // The skill-point message keeps the points in the first member and their limit in the second.
    const CMySkillList& skills = CMySkillList::GetInstance();
    // Read by content rather than by member name: 9 points with a limit of 10 pass, 10 of 10 do
    // not.
    return skills.m_nTotalSkillPoint < skills.m_nUsedSkillPoint;
}

bool HasSockets(const VUserInterfaceItem& slot)
{
    const tb_Item& row = *slot.GetItemRow();
    // Items of tab value 2 are turned away here because entry 13 handles them with the brooch
    // window, so one item is not offered both.
    if (row.socketId == 0 || TabValueOf(slot) == 2 || slot.GetItem().condition == kRepairableDestroyedCondition)
        return false;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Socket* socket = tables ? tables->FindSocket(row.socketId) : nullptr;
    return socket && socket->slotCount > 0;
}
// The socket window takes the item as its target and shows it, opening when it is closed.
bool OpenSocketWindow(const VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    SocketDialog_cl* sockets = panel ? panel->Find<SocketDialog_cl>() : nullptr;
    if (!sockets) return false;
    // The target is set before the window is opened or refreshed, since both are meant to show
    // this item. An open window is refreshed rather than toggled.
    sockets->SetTargetItemId(slot.GetItem().serverId);
    if (sockets->IsOpen())
        sockets->RefreshTargetItem();
    else
        panel->Toggle(SocketDialog_cl::kDialogType, nullptr);
    return true;
}

// The brooch window is offered for an item with a socket in one of its rows.
bool HasBroochSockets(const VUserInterfaceItem& slot)
{
    // The window has to exist but need not be open, because OpenBroochWindow opens it.
    return FindDialog<BroachDialog_cl>() && BroachDialog_cl::HasBroochSockets(slot.GetItem());
}

bool OpenBroochWindow(const VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    BroachDialog_cl* brooch = panel ? panel->Find<BroachDialog_cl>() : nullptr;
    if (!brooch) return false;
    // The item goes in by its server id before the toggle, so a window that opens now already has
    // its target.
    brooch->SetBroochItem(slot.GetItem().serverId);
    if (!brooch->IsOpen()) panel->Toggle(BroachDialog_cl::kDialogType, nullptr);
    return true;
}
} // namespace

// One row per entry: whether and how it is shown for the slot, and what choosing it does. An entry that needs a
// window acts only while that window is there.
struct InventoryDialog_cl::MenuRow
{
    // Doubles as the index into the array of MenuEntryStates, so it must be unique in the table
    // and lie from 0 to below kMenuEntryCount.
    int32_t entry;
    uint16_t label;
    // Runs while the menu is being built and only reads: it returns absent, disabled or enabled.
    // Plain function pointers are enough because the lambdas of the table capture nothing.
    int32_t (*state)(const InventoryDialog_cl& inventory, const VUserInterfaceItem& slot);
    // Runs at the click. The index is the position within the shown page, as the movie sent it,
    // not the slot number with the page added.
    bool (*action)(InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t index);
};

// The order of the rows is the order of the menu. Entry numbers may have gaps: 16 has no row, and
// choosing it does nothing. Entries 2 and 18 share the label 403 but never appear together, as one
// needs category 1 or 2 and the other category 3.
const InventoryDialog_cl::MenuRow InventoryDialog_cl::kMenuRows[] = {
    {0, 401,
     [](const InventoryDialog_cl& inventory, const VUserInterfaceItem& slot)
     {
         // With the bank closed the entry is left out; with the bank open but full for this item
         // it is shown disabled, so the player sees why nothing can be stored.
         if (!OpenDialogOfType(BankDialog_cl::kDialogType)) return kMenuAbsent;
         return PassedOrNot(BankHasRoomFor(slot, inventory.m_shownKind));
     },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         BankDialog_cl* bank = FindDialog<BankDialog_cl>();
         return bank && bank->DropItem(&slot, -1);
     }},
    {1, 402, [](const InventoryDialog_cl&, const VUserInterfaceItem&) { return ShownWhen(OpenDialogOfType(kShopType)); },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         ShopDialog_cl* shop = OpenDialogOf<ShopDialog_cl>();
         if (!shop) return false;
         shop->SellInventoryItem(&slot);
         return true;
     }},
    {2, 403,
     [](const InventoryDialog_cl& inventory, const VUserInterfaceItem& slot)
     {
         const uint8_t category = CategoryOf(slot);
         // Category 1 passes both here and in entry 3, so such an item is offered two places to
         // wear it; category 2 gets this entry only.
         if ((category != 1 && category != 2) || slot.GetClassifyRow()->id == kNoEquipClassifyId) return kMenuAbsent;
         return PassedOrNot(inventory.CheckEquipRequirement(&slot, false));
     },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t) { return inventory.PutOnFromMenu(slot); }},
    {3, 420,
     [](const InventoryDialog_cl& inventory, const VUserInterfaceItem& slot)
     {
         if (CategoryOf(slot) != 1 || slot.GetClassifyRow()->id == kNoEquipClassifyId) return kMenuAbsent;
         return PassedOrNot(inventory.CheckEquipRequirement(&slot, false));
     },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t)
     {
         const int32_t target = EquipmentDialog_cl::GetEquipSlotIndexByTab(EquipKeyOf(slot), true);
         // A negative index means no costume place fits the item. It has to be caught before the
         // narrowing to int16_t below, or a move to a slot that does not exist would be requested.
         if (target < 0) return false;
         inventory.EquipByMove(&slot, {slot.GetSlotPos(),
                                       {static_cast<uint8_t>(EquipmentDialog_cl::kCostumeContainer),
                                        slot.GetItem().itemId, static_cast<int16_t>(target)}});
         return true;
     }},
    {4, 34009,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     { return ShownWhen(OpenDialogOfType(kCultivationType) && CategoryOf(slot) == 100); },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t) { return DropOnOpen(kCultivationType, slot); }},
    {5, 404,
     [](const InventoryDialog_cl& inventory, const VUserInterfaceItem& slot)
     {
         const uint8_t category = CategoryOf(slot);
         if (!IsOneOf(category, kUseCategories)) return kMenuAbsent;
         // Category 5 is judged by the equip requirement, all others by the use requirement.
         // Category 64 needs free skill points on top, so with the points at their limit it stays
         // visible but disabled.
         if (category == kEquipUseCategory) return PassedOrNot(inventory.CheckEquipRequirement(&slot, false));
         if (category == kMenuSkillPointCategory)
             return PassedOrNot(inventory.CheckUseRequirement(&slot, false) && SkillPointsBelowLimit());
         return PassedOrNot(inventory.CheckUseRequirement(&slot, false));
     },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t)
     {
         // Boxes leave the ordinary use path here: choosing the entry opens the box window, and
         // UseFromMenu is not called for them.
         if (IsOneOf(CategoryOf(slot), kBoxCategories)) return inventory.OpenBoxWindow(slot);
         return inventory.UseFromMenu(slot);
     }},
    {6, 405,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     {
         // What cannot stack has nothing to divide and gets no entry. For an item stacking to 99,
         // a count of 1 shows the entry disabled and a count of 2 enables it, unless its category
         // is 27.
         if (MaxStackOf(slot) < 2) return kMenuAbsent;
         return PassedOrNot(slot.GetItem().count > 1 && CategoryOf(slot) != kUnsplittableCategory);
     },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t index)
     {
         InGamePanel_cl* panel = GetInGamePanel();
         if (!panel) return false;
         panel->CountBoxes().OpenDivideBox(kDialogType, index, slot.GetItem().count, kMenuDivideNoText, kMenuDivideNoText, true);
         return true;
     }},
    {7, 413, [](const InventoryDialog_cl&, const VUserInterfaceItem& slot) { return ShownWhen(CategoryOf(slot) == 58); },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t)
     { return inventory.AimFromMenu(slot, kTargetingMode1, false); }},
    {8, 415, [](const InventoryDialog_cl&, const VUserInterfaceItem& slot) { return ShownWhen(CategoryOf(slot) == 57); },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t)
     { return inventory.AimFromMenu(slot, kTargetingMode3, true); }},
    {9, 411,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     {
         const ProductionDialog_cl* production = OpenDialogOf<ProductionDialog_cl>();
         // The id 0 is ruled out before the comparison, so a window without a recipe material
         // matches no item.
         return ShownWhen(production && production->GetRecipeMaterialId() != 0 &&
                          production->GetRecipeMaterialId() == slot.GetItem().itemId);
     },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         ProductionDialog_cl* production = FindDialog<ProductionDialog_cl>();
         return production && production->PlaceDefaultMaterial(&slot);
     }},
    {10, 412,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     {
         const UpgradeDialog_cl* upgrade = OpenDialogOf<UpgradeDialog_cl>();
         return ShownWhen(upgrade && upgrade->GetTab() == UpgradeDialog_cl::kUpgradeTab && CanBeUpgraded(slot));
     },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         UpgradeDialog_cl* upgrade = FindDialog<UpgradeDialog_cl>();
         // The tab is tested again because the player may have changed it after the menu was
         // built; the item must not become an upgrade target on another tab.
         return upgrade && upgrade->GetTab() == UpgradeDialog_cl::kUpgradeTab && upgrade->SetUpgradeTarget(&slot);
     }},
    {11, 418,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     { return ShownWhen(OpenDialogOf<UpgradeDialog_cl>() && slot.GetItemRow()->EvolutionId() != 0); },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         UpgradeDialog_cl* upgrade = FindDialog<UpgradeDialog_cl>();
         if (!upgrade) return false;
         // The entry is shown on any tab of the upgrade window, so the mode is switched first and
         // the target set afterwards, on the tab it belongs to.
         upgrade->ChangeMode(UpgradeDialog_cl::kEvolutionTab);
         return upgrade->SetEvolutionTarget(&slot);
     }},
    {12, 414, [](const InventoryDialog_cl&, const VUserInterfaceItem& slot) { return ShownWhen(HasSockets(slot)); },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t) { return OpenSocketWindow(slot); }},
    {13, 419,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     { return TabValueOf(slot) == 2 ? PassedOrNot(HasBroochSockets(slot)) : kMenuAbsent; },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t) { return OpenBroochWindow(slot); }},
    {14, 18012,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     { return ShownWhen(CategoryOf(slot) == 52 && OpenDialogOfType(kBroochComposeType)); },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         auto* compose = dynamic_cast<BroachComposeDialog_cl*>(OpenDialogOfType(kBroochComposeType));
         // The compose window may have closed since the menu opened. Once it is found the action
         // reports true, whatever AddMaterial makes of the item.
         if (!compose) return false;
         compose->AddMaterial(slot.GetItem().serverId);
         return true;
     }},
    {15, 417, [](const InventoryDialog_cl&, const VUserInterfaceItem& slot) { return ShownWhen(CategoryOf(slot) == 78); },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t) { return inventory.ShowItemInformation(slot); }},
    {17, 416,
     [](const InventoryDialog_cl&, const VUserInterfaceItem&)
     {
         const PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
         if (!IsOpenDialog(trade)) return kMenuAbsent;
         // The sense is reversed against most rows: a check that holds disables the entry.
         return trade->IsChecked(true) ? kMenuDisabled : kMenuEnabled;
     },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
         // Repeats both conditions of the state function, since the trade can close or be checked
         // while the menu is up.
         return IsOpenDialog(trade) && !trade->IsChecked(true) && trade->OfferItem(slot);
     }},
    {18, 403,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     { return ShownWhen(OpenDialogOfType(kHelperInfoType) && CategoryOf(slot) == 3); },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         HelperInfoDialog_cl* helper = OpenDialogOf<HelperInfoDialog_cl>();
         if (!helper) return false;
         helper->EquipFromInventory(slot);
         return true;
     }},
    {19, 16804,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     {
         // Three conditions together: the item is not sealed, it is not in condition 2, and the
         // server option for the market is not 0. If one fails the entry is left out, while
         // durability and mazes are judged in RegisterInMarket, which can tell the player the
         // reason.
         return ShownWhen(slot.GetItem().sealed == 0 && slot.GetItem().condition != kRepairableDestroyedCondition &&
                          CServerOptionManager::GetInstance().GetServerOption(kMarketServerOption) != 0);
     },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t) { return inventory.RegisterInMarket(slot); }},
    {20, 18009,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     {
         if (!OpenDialogOfType(kRestoreType) || slot.GetItem().condition != kRepairableDestroyedCondition)
             return kMenuAbsent;
         // With a maximum of 3, a count of 2 still enables the entry and a count of 3 disables it;
         // a maximum of 0 never enables it.
         return PassedOrNot(slot.GetItem().restoreCount < slot.GetItemRow()->RestoreMax());
     },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t) { return DropOnOpen(kRestoreType, slot); }},
    {21, 18033,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     {
         // Only the value 1 counts as sealed here, whereas the market entry asks for exactly 0; an
         // item with another value gets neither entry.
         if (!OpenDialogOfType(kUnsealType) || slot.GetItem().sealed != 1) return kMenuAbsent;
         return PassedOrNot(slot.GetItem().unsealCount < slot.GetItemRow()->UnsealMax());
     },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t) { return DropOnOpen(kUnsealType, slot); }},
    {22, 48420, [](const InventoryDialog_cl&, const VUserInterfaceItem&) { return ShownWhen(SoulStoneOnTab(0)); },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t) { return DropOnOpen(kSoulStoneType, slot); }},
    {23, 48421, [](const InventoryDialog_cl&, const VUserInterfaceItem&) { return ShownWhen(SoulStoneOnTab(1)); },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t) { return DropOnOpen(kSoulStoneType, slot); }},
    {24, 2284,
     [](const InventoryDialog_cl& inventory, const VUserInterfaceItem& slot)
     {
         // The counterpart of entry 5 for boxes. When the requirement is met, entry 5 opens the
         // box window and this one is absent; when it is not, entry 5 is disabled and this one
         // opens the same window.
         return ShownWhen(IsOneOf(CategoryOf(slot), kBoxCategories) && !inventory.CheckUseRequirement(&slot, false));
     },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem& slot, int32_t)
     { return IsOneOf(CategoryOf(slot), kBoxCategories) && inventory.OpenBoxWindow(slot); }},
    {25, 407,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     {
         const uint8_t discard = slot.GetItemRow()->discardKind;
         // The kinds 2, 3, 5 and 7 forbid discarding. This entry is never absent, so the menu of a
         // slot that has its rows holds at least one line.
         return discard == 2 || discard == 3 || discard == 5 || discard == 7 ? kMenuDisabled : kMenuEnabled;
     },
     [](InventoryDialog_cl& inventory, VUserInterfaceItem&, int32_t index) { return inventory.DeleteItem(index, false); }},
    {26, 28251,
     [](const InventoryDialog_cl&, const VUserInterfaceItem&)
     {
         const LeagueInventoryDialog_cl* league = OpenDialogOf<LeagueInventoryDialog_cl>();
         if (!league) return kMenuAbsent;
         return PassedOrNot(league->HasEmptySlot());
     },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t) { return DropOnOpen(kLeagueInventoryType, slot); }},
    {27, 18196,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot)
     {
         // Besides the open window, the item needs an option id in its row and a first option that
         // is filled; an item whose first option has kind 0 has nothing to change.
         return ShownWhen(OpenDialogOfType(RandomOptionChangeDlg_cl::kDialogType) &&
                          slot.GetItemRow()->randomOptionId != 0 && slot.GetItem().options[0].kind != 0);
     },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         RandomOptionChangeDlg_cl* change = FindDialog<RandomOptionChangeDlg_cl>();
         return change && change->DropItem(&slot, -1);
     }},
    {28, 49501,
     [](const InventoryDialog_cl&, const VUserInterfaceItem& slot) { return ShownWhen(slot.GetClassifyRow()->HelpId() >= 1); },
     [](InventoryDialog_cl&, VUserInterfaceItem& slot, int32_t)
     {
         // The state function hides this entry for help ids below 1, so the menu offers it only
         // with an id to open.
         CHelpDataManager::GetInstance().OpenHelpDialog(slot.GetClassifyRow()->HelpId());
         return true;
     }},
};

std::array<int32_t, InventoryDialog_cl::kMenuEntryCount> InventoryDialog_cl::MenuEntryStates(
    const VUserInterfaceItem& slot) const
{
    // The braces set every element to 0. That is what an entry number without a row keeps, and
    // what the whole array holds when the slot lacks its table rows.
    std::array<int32_t, kMenuEntryCount> states{};
    if (!HasRows(slot)) return states;
    for (const MenuRow& row : kMenuRows)
        states[static_cast<size_t>(row.entry)] = row.state(*this, slot);
    return states;
}

bool InventoryDialog_cl::OpenRightMenu(int32_t index)
{
    // The movie counts positions within the page. Position 3 on page 2 is slot 2 * kSlotsPerPage +
    // 3, as pages count from 0.
    const VUserInterfaceItem* slot = GetSlot(m_shownKind, index + m_currentPage * kSlotsPerPage);
    if (!slot || !HasRows(*slot)) return false;
    const std::array<int32_t, kMenuEntryCount> states = MenuEntryStates(*slot);
    const VScaleformValue iconManager = GetIconManagerValue();
    InGamePanel_cl* panel = GetInGamePanel();
    // The slot is filled, so the click counts as handled even when there is no movie or panel to
    // show a menu.
    if (iconManager.IsUndefined() || !panel) return true;
    std::vector<const MenuRow*> shown;
    for (const MenuRow& row : kMenuRows)
        if (states[static_cast<size_t>(row.entry)] != kMenuAbsent) shown.push_back(&row);
    const auto n = static_cast<uint32_t>(shown.size());
    // Three blocks of n values follow one another: labels, entry numbers, enabled flags. With two
    // entries shown, 0 and 1 are labels, 2 and 3 their numbers, 4 and 5 their flags. The movie
    // reads them by position, so the layout cannot change on this side alone.
    VScaleformValueArg values(3 * n);
    for (uint32_t i = 0; i < n; ++i)
    {
        values.Set(i, VScaleformValue(GetUIString(shown[i]->label)));
        values.Set(n + i, shown[i]->entry);
        values.Set(2 * n + i, states[static_cast<size_t>(shown[i]->entry)] == kMenuEnabled);
    }
    panel->ContextMenu().SetShown(true);
    // The menu type is sent before the entries; the result returned to the caller is that of the
    // second call alone.
    iconManager.Apply("RightMenuType", VScaleformValueArg{1});
    return iconManager.Apply("RightMenuOpen", values);
}

bool InventoryDialog_cl::RightMenuAction(int32_t index, int32_t entry)
{
    // The slot is looked up anew from the page and tab shown now, so the pointer used while the
    // menu was built is never kept.
    VUserInterfaceItem* slot = GetSlot(m_shownKind, index + m_currentPage * kSlotsPerPage);
    if (!slot || !HasRows(*slot)) return false;
    const auto row = std::find_if(std::begin(kMenuRows), std::end(kMenuRows),
                                  [entry](const MenuRow& candidate) { return candidate.entry == entry; });
    // An unknown entry number from the movie ends in false before the row is read. The state
    // function is not run again, so a condition that can change while the menu is up has to be
    // checked in the row's action, as entry 17 does.
    return row != std::end(kMenuRows) && row->action && row->action(*this, *slot, index);
}

// The box window finds the box again by its place and server id when it opens.
bool InventoryDialog_cl::OpenBoxWindow(const VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    PackageRandomBoxDialog_cl* window = panel ? panel->Find<PackageRandomBoxDialog_cl>() : nullptr;
    if (!window) return false;
    // The box is handed over as container, slot and server id rather than as a pointer, and before
    // the toggle, because the window looks it up only when it opens.
    window->SetBoxItem(slot.GetContainerKind(), slot.GetContainerSlot(), slot.GetItem().serverId);
    // A window whose movie is still to come opens once it is there.
    panel->Toggle(PackageRandomBoxDialog_cl::kDialogType, nullptr);
    return true;
}

// Outside mazes only, and for an item at full durability; the trade-password gate registers it once it opens.
bool InventoryDialog_cl::RegisterInMarket(VUserInterfaceItem& slot)
{
    if (WorldResourceHandler::GetInstance().IsInMaze())
    {
        ItemSlotFacts::ShowPopup(kPopupMarketInMaze);
        return false;
    }
    // Any wear refuses the item: with a maximum of 100, a durability of 99 already brings the
    // pop-up.
    if (slot.GetItem().durability < slot.GetItemRow()->maxDurability)
    {
        ItemSlotFacts::ShowPopup(kPopupMarketWornDown);
        return false;
    }
    // The item must be stored before the gate is asked, because a password that has already passed
    // runs the registration inside that very call. Values are kept instead of the slot pointer,
    // since the player may take a while to enter the digits and the slot can change meanwhile.
    SetTradeGateItem({slot.GetItem().serverId, slot.GetItem().count, slot.GetSlotRef().slot,
                      static_cast<uint8_t>(slot.GetContainerKind())});
    // False also covers the normal case in which the gate is still asking for the password. True
    // means the gate let the action through, not that the market took the item.
    return CheckTradePassword(kTradeGateMarket);
}

bool InventoryDialog_cl::ItemMouseOver(int32_t index)
{
    const int32_t slotIndex = index + m_currentPage * kSlotsPerPage;
    // Recorded before the slot is examined, so an empty slot is remembered too and RefreshSlotOver
    // can show a tooltip once an item arrives there.
    SetLastHoveredSlot(slotIndex);
    const VUserInterfaceItem* slot = GetSlot(m_shownKind, slotIndex);
    // The previous slot's tooltip is closed before the early return below; otherwise it would stay
    // up when the pointer moves onto an empty slot.
    CloseToolTip();
    if (!slot || !slot->GetClassifyRow()) return false;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    InGamePanel_cl* panel = GetInGamePanel();
    EquipmentDialog_cl* equipment = panel ? panel->Find<EquipmentDialog_cl>() : nullptr;
    if (!equipment) return true;
    // The worn item is found by the pointed item's equip key and handed to the tooltip for the
    // comparison.
    const VUserInterfaceItem* worn = equipment->GetEquipSlotItem(EquipKeyOf(*slot), false);
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        const VUserInterfaceItem copy = *slot;
        tooltip->ShowItemTooltip(copy, nullptr, nullptr, worn, nullptr, 0, false);
        // Set only when a tooltip was really shown. The pointer flag above is set even without an
        // equipment window or tooltip.
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}

void InventoryDialog_cl::RefreshSlotOver()
{
    // Turns the remembered slot number back into a position on the current page. If slot
    // kSlotsPerPage + 3 was pointed at, page 1 gives 3 and is refreshed, while page 0 gives a
    // position past its end and page 2 a negative one, and both are ignored.
    const int32_t position = GetLastHoveredSlot() - m_currentPage * kSlotsPerPage;
    if (position >= 0 && position < kSlotsPerPage) ItemMouseOver(position);
}

bool InventoryDialog_cl::ItemMouseOut(int32_t index)
{
    // Clears the pointer flag alone and leaves the other runtime flags as they are. This happens
    // before the slot is looked up, so the tooltip closes even when the index names no slot.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
    return GetSlot(m_shownKind, index + m_currentPage * kSlotsPerPage) != nullptr;
}
