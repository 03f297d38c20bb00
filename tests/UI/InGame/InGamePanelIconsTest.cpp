// The icon gestures: what a press picks up, what a drop hands to the target dialog, the right-click and slot
// events, and the sell and decomposition cursors, whose presses select items instead of dragging them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

constexpr int32_t kItems = 6; // an empty slot of the panel, given to the item dialog of the test
constexpr int32_t kShop = 5;
constexpr int32_t kSellCursor = 6;

// A dialog of twelve item slots that records what the panel hands it.
class ItemSlotsDialog : public QuillmarshDialogBase_cl
{
public:
    // Fills each slot with an item whose ids give its place away: slot 2 holds item 9002 with
    // server id 502. The movie index and the slot index passed to Init are the same number.
    ItemSlotsDialog()
    {
        for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i)
        {
            STItemInfo item;
            item.itemId = 9000 + i;
            item.serverId = 500 + i;
            items[static_cast<size_t>(i)].Init(kItems, i, i, item, 1, false);
        }
    }
    // Both lookups can share Item because the two indices are equal here. The inventory keeps them
    // apart; its page test covers that.
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override { return Item(index); }
    VUserInterfaceItem* SearchItemFromSlotIndex(int32_t index) override { return Item(index); }
    // Records the slot the item came from and the target, so a drag from 2 to 7 reads {2, 7}. The
    // answer tells the panel whether the drop was taken.
    bool DropItem(VUserInterfaceItem* item, int32_t target) override
    {
        drops.push_back({item->GetSlotIndex(), target});
        return accept;
    }
    void OnRightClickSlot(int32_t index) override { rightClicks.push_back(index); }
    // The flag is stored as 1 or 0 so that an entry fits the same kind of array as a drop: {8, 0}
    // is slot 8 with absolute false.
    bool DeleteItem(int32_t index, bool absolute) override
    {
        deletes.push_back({index, absolute ? 1 : 0});
        return true;
    }

    // Gives null outside 0 to 11. The negative test comes before the cast to size_t, which would
    // otherwise turn -1 into a huge index.
    VUserInterfaceItem* Item(int32_t index)
    {
        return index >= 0 && index < static_cast<int32_t>(items.size()) ? &items[static_cast<size_t>(index)] : nullptr;
    }

    // Held by value, so the pointers that Item hands out stay good for as long as the dialog
    // lives.
    std::array<VUserInterfaceItem, 12> items;
    std::vector<std::array<int32_t, 2>> drops;
    std::vector<std::array<int32_t, 2>> deletes;
    std::vector<int32_t> rightClicks;
    // The answer of DropItem; a test can set it to false to play a target that refuses.
    bool accept = true;
};

// Puts the recording dialog into a free slot of the panel, so that gestures can be checked by what
// arrives there, while the quick slot bar, inventory and shop are the panel's own.
class InGamePanelIconsTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        // Handed to the panel by SetDialog and not deleted by the fixture; the pointer is kept
        // just to read the records.
        dialog = new ItemSlotsDialog;
        ASSERT_TRUE(panel->SetDialog(kItems, dialog));
        bar = panel->Find<QuickSlotDialog_cl>();
        // Rows for message boxes that the gestures may raise, such as 18078, which refuses the
        // eleventh pick. They are in place before the text is loaded.
        for (const uint16_t id : {17891, 18078, 883, 18023})
            popups[id] = Testing::PopUpRow(id, 2);
        uiText.Load();
    }
    void TearDown() override
    {
        // The cursor type lives in the UI manager, a singleton. Left on sell or decomposition, it
        // would turn the presses of the next test into selections.
        UIManager::GetInstance().GetInputHandler().SetCursorType(0, false);
        InGamePanelFixture::TearDown();
    }
    static void SetCursor(int32_t cursor) { UIManager::GetInstance().GetInputHandler().SetCursorType(cursor, false); }
    // The ids carry the slot, so slot 5 gets item 7005 with server id 805. They differ from the
    // 9000 and 500 ranges of the recording dialog.
    static STItemInfo Item(int32_t slot)
    {
        STItemInfo item;
        item.itemId = 7000 + slot;
        item.serverId = 800 + slot;
        return item;
    }

    ItemSlotsDialog* dialog = nullptr;
    QuickSlotDialog_cl* bar = nullptr;
};

TEST_F(InGamePanelIconsTest, AnItemDraggedOntoAnotherSlotIsHandedToTheTargetAndTheDragEnds)
{
    panel->Icons().DragIcon(kItems, 2);
    EXPECT_TRUE(panel->Icons().IsDraggingIcon());
    EXPECT_TRUE(dialog->items[2].GetItemFlags() & VUserInterfaceItem::kItemDragged);
    EXPECT_EQ(CountCalls("OnSelectSlot"), 1u);
    EXPECT_EQ(CountCalls("DragAbleEff"), 1u);

    // The arguments are source dialog and slot, then target dialog and slot. The source has to
    // match what DragIcon picked up; the quick slot test shows a mismatch being ignored.
    panel->Icons().MoveIcon(kItems, 2, kItems, 7);
    EXPECT_EQ(dialog->drops, (std::vector<std::array<int32_t, 2>>{{2, 7}}));
    EXPECT_FALSE(panel->Icons().IsDraggingIcon());
    // The flag has to go with the drag, or the item would still count as dragged in its slot.
    EXPECT_FALSE(dialog->items[2].GetItemFlags() & VUserInterfaceItem::kItemDragged);
    EXPECT_EQ(CountCalls("SetClearIcon"), 1u);
    EXPECT_EQ(CountCalls("ClearDragAbleEff"), 1u);
}

TEST_F(InGamePanelIconsTest, ADropWithoutADragDoesNothingAtAll)
{
    // No DragIcon came before. The call has to stop before its clean-up too, which is why the
    // absence of ClearDragAbleEff is checked along with the drops.
    panel->Icons().MoveIcon(kItems, 2, kItems, 7);
    EXPECT_TRUE(dialog->drops.empty());
    EXPECT_EQ(CountCalls("ClearDragAbleEff"), 0u);
}

TEST_F(InGamePanelIconsTest, LockedDisabledAndMissingItemsAreNotPickedUp)
{
    dialog->items[1].SetLocked(true);
    dialog->items[3].SetEnabled(false);
    // Slot 1 is locked, slot 3 is disabled, and 40 lies past the twelve slots, so the dialog's
    // lookup gives null for it.
    for (const int32_t index : {1, 3, 40})
        panel->Icons().DragIcon(kItems, index);
    EXPECT_FALSE(panel->Icons().IsDraggingIcon());
    EXPECT_EQ(CountCalls("DragAbleEff"), 0u);
}

TEST_F(InGamePanelIconsTest, AQuickSlotSkillTradesPlacesAndOnlyHeldSkillsCountWithPending)
{
    // The bar takes only skills that have their rows.
    Testing::TempDir root;
    Testing::WriteEmptyTables(root);
    tb_Skill first{};
    first.id = 1001;
    tb_Skill second{};
    second.id = 1101;
    // These two rows let the bar take 1001 and 1101. They have to be loaded before SetSkill is
    // called.
    Testing::WriteTable<tb_Skill>(root, "tb_Skill", {first, second});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    bar->SetSkill(0, 1001);
    bar->SetSkill(5, 1101);
    panel->Icons().DragIcon(QuickSlotDialog_cl::kDialogType, 0);
    EXPECT_FALSE(panel->Icons().IsDraggingIcon()) << "a held skill is no item drag";
    // With true the question includes a held skill; without it, only an item drag counts. The
    // attack key test asks with false.
    EXPECT_TRUE(panel->Icons().IsDraggingIcon(true));
    // The skill was picked up from slot 0, but this drop claims to come from slot 3.
    panel->Icons().MoveIcon(QuickSlotDialog_cl::kDialogType, 3, QuickSlotDialog_cl::kDialogType, 5);
    EXPECT_EQ(bar->GetSkillId(0), 1001u) << "a drop from another slot than the one picked up is ignored";
    EXPECT_TRUE(panel->Icons().IsDraggingIcon(true)) << "and the skill stays held";

    panel->Icons().DragIcon(QuickSlotDialog_cl::kDialogType, 0);
    // Now the source matches: 1001 from slot 0 and 1101 from slot 5 trade places, so neither skill
    // is lost from the bar.
    panel->Icons().MoveIcon(QuickSlotDialog_cl::kDialogType, 0, QuickSlotDialog_cl::kDialogType, 5);
    EXPECT_EQ(bar->GetSkillId(0), 1101u);
    EXPECT_EQ(bar->GetSkillId(5), 1001u);
    // Slot 7 was never given a skill. The completed drop above ended the earlier hold, so nothing
    // may count as held after this press.
    panel->Icons().DragIcon(QuickSlotDialog_cl::kDialogType, 7);
    EXPECT_FALSE(panel->Icons().IsDraggingIcon(true)) << "an empty slot holds nothing to pick up";
}

TEST_F(InGamePanelIconsTest, RightClicksOutsideTheDialogTypesAreLoggedAndForgotten)
{
    Testing::LogCapture& log = CaptureLog();
    panel->Icons().RightClickIcon(kItems, 4);
    EXPECT_EQ(dialog->rightClicks, std::vector<int32_t>{4});
    panel->Icons().RightClickIcon(97, 1);
    EXPECT_TRUE(log.Contains("RClickIcon>> Wrong type.(97)"));
    // The refused type 97 leaves the last good click in place, so dialog and index still name slot
    // 4 of the item dialog.
    EXPECT_EQ(panel->Icons().GetRightClickDialog(), kItems);
    EXPECT_EQ(panel->Icons().GetRightClickIndex(), 4);
    // Types are checked at both ends: 97 is too high, -1 is below zero.
    panel->Icons().DoubleClickIcon(-1, 0);
    EXPECT_TRUE(log.Contains("onDoubleClick>> Wrong type.(-1)"));
}

TEST_F(InGamePanelIconsTest, DeletingTheDraggedInventoryItemNamesItsOwnSlotAndEndsTheDrag)
{
    panel->Icons().DragIcon(kItems, 8);
    panel->Icons().DeleteIcon(kItems, 8);
    // The dialog is asked once to delete slot 8, with absolute false.
    EXPECT_EQ(dialog->deletes, (std::vector<std::array<int32_t, 2>>{{8, 0}}));
    EXPECT_FALSE(panel->Icons().IsDraggingIcon());
}

TEST_F(InGamePanelIconsTest, TheSellCursorSelectsItemsOnlyWhileTheShopIsOpenAndAtMostTen)
{
    auto* inventory = panel->Find<InventoryDialog_cl>();
    // Eleven items: ten to fill the selection and one more to be refused.
    for (int32_t slot = 0; slot < 11; ++slot)
        ASSERT_TRUE(inventory->SetItem(slot, Item(slot)));
    SetCursor(kSellCursor);
    panel->Icons().DragIcon(kInventory, 0);
    EXPECT_EQ(panel->CursorActions().GetCursorSelectionCount(), 0) << "the shop is closed";
    Loaded(kShop);
    ASSERT_TRUE(panel->Toggle(kShop, nullptr));
    // Set again after the shop has opened, so that the picks below don't depend on what the first
    // press or the opening did to the cursor.
    SetCursor(kSellCursor);
    // Ten different slots are needed, because a second press on the same slot takes the item out
    // of the selection again.
    for (int32_t slot = 0; slot < 10; ++slot)
        panel->Icons().DragIcon(kInventory, slot);
    EXPECT_EQ(panel->CursorActions().GetCursorSelectionCount(), 10);
    EXPECT_FALSE(panel->Icons().IsDraggingIcon()) << "a cursor press drags nothing";
    // Exactly ten is still allowed, so no box may be up yet. The box appears with the eleventh
    // press.
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0);
    panel->Icons().DragIcon(kInventory, 10);
    EXPECT_EQ(panel->CursorActions().GetCursorSelectionCount(), 10);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 18078) << "the eleventh pick is refused";
    // The refused item must not keep a selected look that the count knows nothing of.
    EXPECT_FALSE(inventory->SearchItemFromSlotIndex(10)->GetItemFlags() & VUserInterfaceItem::kItemSelected);
}

// The sounds the panel asks for while icons are picked up and put down, by name and variant.
class IconSoundLog final : public IUISoundPlayer
{
public:
    using Sounds = std::vector<std::pair<std::string, int32_t>>;
    // The three play calls write into one list. That keeps their order across kinds, but an entry
    // does not tell which of them made it.
    void PlayButtonSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayActSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayInSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    // Stops are dropped, so the expectations below speak of started sounds only.
    void StopActSound(const std::string&) override {}
    // Returns the list and leaves it empty, so each check covers only the sounds since the check
    // before it.
    Sounds Take() { return std::exchange(played, {}); }
    Sounds played;
};

TEST_F(InGamePanelIconsTest, SkillsSoundAsTheyArePickedUpAndPutDownAndTheCursorsButtonsSoundAsTheySelect)
{
    IconSoundLog sounds;
    // The old player is put back at the end. The log is a local object, and the installed pointer
    // must not outlive it.
    IUISoundPlayer* const previous = IUISoundPlayer::Get();
    IUISoundPlayer::Install(&sounds);
    bar->SetSkill(0, 1001);
    panel->Icons().DragIcon(QuickSlotDialog_cl::kDialogType, 0);
    EXPECT_EQ(sounds.Take(), (IconSoundLog::Sounds{{"Slot_SkillEject", 0}}));
    panel->Icons().MoveIcon(QuickSlotDialog_cl::kDialogType, 0, QuickSlotDialog_cl::kDialogType, 5);
    // Two sounds in this order: the end of the drag, then the skill settling into its slot.
    EXPECT_EQ(sounds.Take(), (IconSoundLog::Sounds{{"SkillDrag_End", 4}, {"Slot_SkillStock", 0}}));

    auto* inventory = panel->Find<InventoryDialog_cl>();
    ASSERT_TRUE(inventory->SetItem(2, Item(2)));
    ASSERT_TRUE(inventory->SetItem(4, Item(4)));
    panel->Icons().DragIcon(kInventory, 2);
    panel->Icons().MoveIcon(kInventory, 2, kInventory, 3);
    EXPECT_EQ(sounds.Take(), IconSoundLog::Sounds{}) << "an item's own sounds are not among its named sounds";

    Loaded(kShop);
    ASSERT_TRUE(panel->Toggle(kShop, nullptr));
    EXPECT_EQ(sounds.Take(), (IconSoundLog::Sounds{{"Window_Normal", 2}, {"Window_Normal", 2}}))
        << "the shop and the inventory beside it open with their window sounds";
    SetCursor(kSellCursor);
    panel->Icons().DragIcon(kInventory, 4);
    EXPECT_EQ(sounds.Take(), (IconSoundLog::Sounds{{"Button_Sell", 0}}));
    panel->Find<ShopDialog_cl>()->SetMode(ShopDialog_cl::kModeDecomposition);
    SetCursor(kDecomposeCursor);
    // Item 4 was already picked with the sell cursor. The press is made under the other mode and
    // cursor, and the sound follows the cursor, not the item.
    panel->Icons().DragIcon(kInventory, 4);
    EXPECT_EQ(sounds.Take(), (IconSoundLog::Sounds{{"Button_Decomposition", 0}}));
    IUISoundPlayer::Install(previous);
}

TEST_F(InGamePanelIconsTest, TheDecomposeCursorInTheShopsModeSelectsAndUnselectsTheSameItem)
{
    auto* inventory = panel->Find<InventoryDialog_cl>();
    ASSERT_TRUE(inventory->SetItem(4, Item(4)));
    Loaded(kShop);
    ASSERT_TRUE(panel->Toggle(kShop, nullptr));
    panel->Find<ShopDialog_cl>()->SetMode(ShopDialog_cl::kModeDecomposition);
    SetCursor(kDecomposeCursor);
    panel->Icons().DragIcon(kInventory, 4);
    EXPECT_EQ(panel->CursorActions().GetCursorSelectionCount(), 1);
    // The second press on the same slot undoes the first, taking the count from 1 back to 0.
    panel->Icons().DragIcon(kInventory, 4);
    EXPECT_EQ(panel->CursorActions().GetCursorSelectionCount(), 0);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0) << "in the shop's mode nothing is asked";
}
} // namespace

namespace
{
TEST_F(InGamePanelIconsTest, WhileAnItemIsDraggedTheLocalPlayersAttackKeyIsRefusedWithItsReason)
{
    // Local to the test, so the player is destroyed below, before this manager goes out of scope.
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    Testing::LogCapture& log = CaptureLog();
    // Read from the key options instead of written as a fixed code, so the test follows whatever
    // key is bound to the default attack.
    const int32_t attack = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kDefaultAttack);
    panel->Icons().DragIcon(kItems, 2);
    ASSERT_TRUE(panel->Icons().IsDraggingIcon(false));
    // InputProcess answers 0 for a refused key and 1 for one it has taken.
    EXPECT_EQ(player.InputProcess(attack, 0), 0);
    EXPECT_TRUE(log.Contains("Can't attack>> DraggingItem"));
    panel->Icons().MoveIcon(kItems, 2, kItems, 7);
    // Without this the line logged by the refused press would still be found by the last check.
    log.Clear();
    EXPECT_EQ(player.InputProcess(attack, 0), 1) << "taken once nothing is dragged";
    EXPECT_FALSE(log.Contains("Can't attack>> DraggingItem"));
    objects.DestroyMyPlayer();
    // DestroyMyPlayer comes first; this then frees the removed entities, so none is carried into
    // the next test.
    Vision::Game.FreeRemovedEntities();
}

TEST_F(InGamePanelIconsTest, TheEndOfACursorActionLeavesTheShopsModeOrElseTheInventoryMode)
{
    auto* inventory = panel->Find<InventoryDialog_cl>();
    auto* shop = panel->Find<ShopDialog_cl>();
    inventory->SetInventoryMode(true);
    SetCursor(4);
    // Stands for the movie telling the panel that the cursor action is over.
    Container()->CallExternal("RepairEnd", {});
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 0);
    EXPECT_FALSE(inventory->IsInventoryMode()) << "no shop is open";

    Loaded(kShop);
    ASSERT_TRUE(panel->Toggle(kShop, nullptr));
    shop->SetMode(ShopDialog_cl::kModeSell);
    // Both modes are on now, so the outcome shows which one the panel ends: with the shop open the
    // shop's goes and the inventory's stays.
    inventory->SetInventoryMode(true);
    Container()->CallExternal("RepairEnd", {});
    EXPECT_EQ(shop->GetMode(), 0);
    EXPECT_TRUE(inventory->IsInventoryMode()) << "the shop's mode ended instead";
}

TEST_F(InGamePanelIconsTest, TheInventorysShownIndexCountsFromTheFirstSlotOfTheShownPage)
{
    auto* inventory = panel->Find<InventoryDialog_cl>();
    // One item at the same place of each of the first three pages: 5, 5 + 48 = 53 and 5 + 96 =
    // 101, with 48 slots to a page.
    for (const int32_t slot : {5, 53, 101})
        ASSERT_TRUE(inventory->SetItem(slot, Item(slot)));
    for (const int32_t page : {0, 1, 2})
    {
        SCOPED_TRACE(page);
        inventory->SetCurrentPage(page);
        // Index 5 means slot 5 on page 0, slot 53 on page 1 and slot 101 on page 2, so the
        // expected ids are 7005, 7053 and 7101.
        const VUserInterfaceItem* item = inventory->SearchItemFromScaleformIndex(5);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItem().itemId, 7005 + page * InventoryDialog_cl::kSlotsPerPage);
        EXPECT_EQ(inventory->SearchItemFromSlotIndex(5)->GetItem().itemId, 7005) << "a slot number is not shown";
    }
}

TEST_F(InGamePanelIconsTest, TheEndOfASaleKeepsTheSelectionCountSoThatUnselectingItLaterReachesZero)
{
    auto* inventory = panel->Find<InventoryDialog_cl>();
    ASSERT_TRUE(inventory->SetItem(0, Item(0)));
    ASSERT_TRUE(inventory->SetItem(1, Item(1)));
    Loaded(kShop);
    ASSERT_TRUE(panel->Toggle(kShop, nullptr));
    SetCursor(kSellCursor);
    panel->Icons().DragIcon(kInventory, 0);
    ASSERT_EQ(panel->CursorActions().GetCursorSelectionCount(), 1);
    // Ends the sale from the movie's side while item 0 is still marked as selected.
    Container()->CallExternal("SellEnd", {});
    EXPECT_EQ(panel->CursorActions().GetCursorSelectionCount(), 1) << "the item is still selected";
    SetCursor(kSellCursor);
    panel->Icons().DragIcon(kInventory, 0);
    // The press unselects the item and takes one off the count. Had the end of the sale set the
    // count to zero, this step would bring it to -1.
    EXPECT_EQ(panel->CursorActions().GetCursorSelectionCount(), 0);
    panel->Icons().DragIcon(kInventory, 1);
    // Picking another item afterwards counts from zero again, which proves that the count and the
    // marks still agree.
    EXPECT_EQ(panel->CursorActions().GetCursorSelectionCount(), 1);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 0) << "the selection is not full";
}
} // namespace
