// The server's inventory contents and item moves in the play scene: the lists as the character enters, created,
// updated and broken items, unlocked rows, the server's sorted order of a tab, and moves between slots and onto the
// local player, with the cool-downs that follow the items and the sounds of the moves.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Sound/VFmodManager.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/SampleMovies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

// Sends item messages of groups 8 and 24 to the play scene and checks what the windows, the local
// player, the chat and the sounds make of them. A test usually puts items into slots, directly or
// through the world-entry list (8, 1), builds a payload, delivers it and reads the state back. A
// place is a kind and a slot: kinds 0, 1 and 3 are worn, 2, 4 and 13 are inventory tabs, 5, 17 and
// 18 belong to the bank and 11 to the cube. The dialogs come from the fixture's registry and keep
// their state between deliveries, so the order of the payloads within a test matters.
constexpr int32_t kBagPotion = 5001;
constexpr int32_t kBagCoat = 5002;
constexpr int32_t kBagCashTicket = 5003;
constexpr int32_t kBagHelm = 5004;
constexpr int32_t kBagCubeStone = 5005;
constexpr int32_t kBagSword = 5006;
constexpr uint16_t kCubeNoticeText = 18083;

// Every row shares script 1, so all items made from these rows carry the one name and icon that
// SetUp gives that script. The stack limit of 99 leaves room for the largest count a test puts on
// one item.
tb_Item BagItemRow(int32_t id, uint32_t classify)
{
    tb_Item row{};
    row.id = static_cast<uint32_t>(id);
    row.Item_Classify = classify;
    row.Item_Script_ID = 1;
    row.maxStack = 99;
    return row;
}

// The sound names are the last part of the event keys the move tests expect: the first is played
// for a move within the bag ("Common/item/Bag"), the second for putting on and the third for
// taking off.
tb_Item_Classify BagClassify(uint32_t id, uint8_t inventoryKind, uint8_t slotType)
{
    tb_Item_Classify row{};
    row.id = id;
    row.inventoryKind = inventoryKind;
    row.SlotType = slotType;
    row.soundNames = {u"Bag", u"On", u"Off", u""};
    return row;
}

// The fields not set here keep the record's defaults. Tests rely on this for durability, which
// reads 0 until a message changes it, and set durability, expiry or upgrade level themselves where
// they matter.
STItemInfo BagItem(int32_t id, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = id;
    item.serverId = serverId;
    item.count = count;
    return item;
}

STItemSlotItemInfo BagAt(uint8_t kind, int16_t slot, const STItemInfo& item)
{
    return STItemSlotItemInfo{kind, slot, item};
}

// Each side of a move states what its slot holds once the move is done, with -1 for nothing.
// BagMove(2, 3, -1, 2, 10, kBagPotion) empties slot 3 and puts the potion into slot 10, while a
// swap passes an item id for both sides. The order of `left` and the slot is turned round inside
// the record, so calling this helper avoids mixing them up.
STItemMoveEntry BagMove(uint8_t fromKind, int16_t fromSlot, int32_t left, uint8_t toKind, int16_t toSlot, int32_t moved)
{
    return STItemMoveEntry{{fromKind, left, fromSlot}, {toKind, moved, toSlot}, 0, 0};
}

// The keys are listed in the sound manager's event order, and the tests compare the whole list, so
// one sound too many fails them as surely as a missing one. SetUp clears the events, and a test
// that checks several sounds must clear them again between deliveries.
std::vector<std::string> BagSounds()
{
    std::vector<std::string> names;
    for (const auto& event : VFmodManager::GlobalManager().GetEvents())
        names.push_back(event->GetObjectKey());
    return names;
}

// Another player's equipment change as the server writes it: the player, then the changed positions.
struct BagOtherEquipment
{
    uint32_t playerId = 0;
    STItemListInfo list;
    // The order of the fields here is the order in which they are written to the payload, so it
    // must stay the player first, then the list.
    QM_RECORD(BagOtherEquipment, r.playerId, r.list);
};

// The id has to be the same in the created player, its character record and the equipment message,
// because the message names its player by this id alone.
constexpr uint32_t kBagWren = 77;

STCharInfoEx BagWrenRecord()
{
    STCharInfoEx record;
    record.charId = kBagWren;
    record.base.classId = 1;
    record.base.name = u"Wren";
    record.position.position = {0.0f, 100.0f, 0.0f};
    record.stats.gauge[0] = 300;
    return record;
}

class PlaySceneInventoryMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // Runs the base set-up first, since the tables, the panel and the player used below come from
    // it. The tables are then replaced by larger ones and the icon clip is put in place. The clock
    // and the sound log are set last, so that each test starts at a known time and with no sound
    // recorded.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // The new rows are added to those of the fixture's weapon because ReplaceTable puts a
        // whole table in place of the old one. Without them kWeaponItem, which the costume set and
        // weapon swap tests use, would have no row.
        Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeaponItem);
        for (const tb_Item& row :
             {BagItemRow(kBagPotion, 101), BagItemRow(kBagCoat, 102), BagItemRow(kBagCashTicket, 103),
              BagItemRow(kBagHelm, 104), BagItemRow(kBagCubeStone, 101), BagItemRow(kBagSword, 105),
              BagItemRow(ShopDialog_cl::kCoinItemId, 101)})
            rows.items.push_back(row);
        for (const tb_Item_Classify& row : {BagClassify(101, 0, 0), BagClassify(102, 2, 0), BagClassify(103, 13, 0),
                                            BagClassify(104, 0, 13), BagClassify(105, 0, 1)})
            rows.classifications.push_back(row);
        // This is the script all the bag rows point to. Its item name is what the repair lines in
        // the chat show, whichever of these items was repaired.
        tb_item_script script{};
        script.id = 1;
        script.iconName = u"icon_test";
        script.itemName = u"Marsh Blade";
        rows.itemScripts.push_back(script);
        characterTables->ReplaceTable("tb_item_script", rows.itemScripts);
        characterTables->ReplaceTable("tb_Item", rows.items);
        characterTables->ReplaceTable("tb_Item_Classify", rows.classifications);
        // The repair and cube tests compare chat text with these rows, {0} and {1} being filled in
        // by the handlers. The texts 460 and 462 belong to the repair of one item and of
        // everything.
        characterTables->ReplaceTable("tb_UI_String",
                                      std::vector<tb_UI_String>{{kCubeNoticeText, 0, u"{0} items went to the cube."},
                                                                {460, 0, u"{0} repaired for {1}."},
                                                                {462, 0, u"Everything repaired for {0}."}});
        // The manager is a singleton that remembers which help was shown. A test that expects a
        // help to appear needs it to start out as not shown, whatever ran before.
        CHelpPopupManager::GetInstance().Reset();
        // The icon clip of the in-game panel's movie, on which the slots draw their cool-downs.
        VScaleformManager& movies = VScaleformManager::GlobalManager();
        movies.RegisterMovieScript(GetMovieFolder() + "IconClip.gfx", Testing::SampleMovie("GameContainer"));
        // The movie is kept in a member because the clip's calls are read back from it later by
        // IconCalls.
        iconMovie = movies.LoadMovie(GetMovieFolder() + "IconClip.gfx");
        VScaleformValue iconClip;
        ASSERT_TRUE(iconMovie && iconMovie->GetVariable("IconManager", iconClip));
        panel->StoreDictionaryValue("IconManager", iconClip);
        // The handlers reach the registered in-game panel.
        if (InGamePanel_cl* registered = ::GetInGamePanel()) registered->StoreDictionaryValue("IconManager", iconClip);
        // A fixed time gives the cool-downs the same start in every run, so the remaining times
        // can be compared with exact numbers.
        Vision::GetTimer()->SetTime(100.0f);
        VFmodManager::GlobalManager().RemoveAllEvents();
    }
    // The cursor, the help manager and the sound events live in singletons and would carry over
    // into the next test. They are put back before the base class takes the scene down.
    void TearDown() override
    {
        UIManager::GetInstance().GetInputHandler().SetCursorType(0, false);
        CHelpPopupManager::GetInstance().Reset();
        VFmodManager::GlobalManager().RemoveAllEvents();
        PlaySceneFixture::TearDown();
    }
    static InventoryDialog_cl& Inventory() { return *FindDialog<InventoryDialog_cl>(); }
    // Returns the calls of one function in the order they were made, since the test began. Nothing
    // is cleared by reading, so a check that a call did not happen has to come before the step
    // that makes it.
    std::vector<ScaleformInvocation> IconCalls(const std::string& function) const
    {
        std::vector<ScaleformInvocation> calls;
        for (const ScaleformInvocation& call : iconMovie->InvocationsOn("IconManager"))
            if (call.function == function) calls.push_back(call);
        return calls;
    }
    VScaleformMovieInstance* iconMovie = nullptr;
    // A slot that does not exist gives -1, the same value the tests read from an emptied slot.
    // Where the difference matters, look at GetSlot itself.
    static int32_t ItemAt(int32_t kind, int32_t slot)
    {
        const VUserInterfaceItem* cell = Inventory().GetSlot(kind, slot);
        return cell ? cell->GetItem().itemId : -1;
    }
    // Gives the remaining milliseconds, 0 for a slot with no cool-down running and -1 for a slot
    // that does not exist, so a missing slot cannot pass for a finished cool-down.
    static float RemainingAt(int32_t kind, int32_t slot)
    {
        const ItemSlotArray* slots = Inventory().GetSlotArray(kind);
        return slots && slots->Cell(slot) ? slots->Cell(slot)->GetRemainingCoolTime() : -1.0f;
    }
    // A potion in (kind, slot) whose cool-down of `total` ms has `remaining` ms to run.
    static void PotionCooling(int32_t kind, int32_t slot, int64_t serverId, float total, float remaining)
    {
        ASSERT_TRUE(Inventory().UpdateSlotItem(kind, slot, BagItem(kBagPotion, serverId, 5)));
        ASSERT_TRUE(Inventory().GetSlot(kind, slot)->SlotCoolStart(total, total - remaining, false));
    }
};

// One list feeds several windows, and each entry is sent on by its kind. Slot 50 of kind 13 lies
// beyond the first page of 48, so the list has to fill slots that are not on show. The kind 5
// entry must be dropped here, and the quick slots refresh once for the whole list, not once per
// item.
TEST_F(PlaySceneInventoryMessagesTest, TheListAtWorldEntryFillsTheWornItemsAndEveryInventoryTab)
{
    Payload(8, 1,
            STItemListInfo{{BagAt(0, 2, BagItem(kBagHelm, 71)), BagAt(2, 0, BagItem(kBagPotion, 72)),
                            BagAt(4, 3, BagItem(kBagCoat, 73)), BagAt(13, 50, BagItem(kBagCashTicket, 74)),
                            BagAt(5, 0, BagItem(kBagPotion, 75))},
                           0})
        .Deliver();
    const VUserInterfaceItem* helm = FindDialog<EquipmentDialog_cl>()->FindSlot(0, 2);
    ASSERT_NE(helm, nullptr);
    EXPECT_EQ(helm->GetItem().itemId, kBagHelm);
    EXPECT_EQ(ItemAt(2, 0), kBagPotion);
    EXPECT_EQ(ItemAt(4, 3), kBagCoat);
    EXPECT_EQ(ItemAt(13, 50), kBagCashTicket);
    EXPECT_EQ(FindDialog<BankDialog_cl>()->GetSlot(5, 0), nullptr) << "the bank has its own list";
    EXPECT_EQ(FindDialog<QuickSlotDialog_cl>()->GetItemRefreshCount(), 1);
    EXPECT_EQ(player->GetEquippedItem(CEquipItem::ItemSlotToEquipSlot(CEquipItem::kSelectorGear, 2)), -1)
        << "the list binds the slots; the model comes from the character record";
}

// After the list the equipment window draws its costume view marks afresh: the old marks are cleared first.
TEST_F(PlaySceneInventoryMessagesTest, TheListAtWorldEntryRedrawsTheEquipmentWindowsCostumeViewMarks)
{
    // The window can only call its movie through a stored root clip, so the sample clip is stored
    // before the list is delivered and removed again at the end.
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    ASSERT_NE(equipment, nullptr);
    equipment->StoreDictionaryValue(EquipmentDialog_cl::kRootClip,
                                    Testing::LoadSampleClip("equip", EquipmentDialog_cl::kRootClip));
    VScaleformMovieInstance* movie = VScaleformManager::GlobalManager().GetMovieInstanceByFileName("equip.gfx");
    ASSERT_NE(movie, nullptr);
    const auto clears = [movie]
    {
        size_t count = 0;
        for (const ScaleformInvocation& call : movie->InvocationsOn(EquipmentDialog_cl::kRootClip))
            count += call.function == "ClearCostumeViewMark" ? 1 : 0;
        return count;
    };
    // The clip may have been cleared before this point, so the test compares the count before and
    // after the message instead of expecting exactly one call.
    const size_t before = clears();
    Payload(8, 1, STItemListInfo{{BagAt(0, 2, BagItem(kBagHelm, 91))}, 0}).Deliver();
    EXPECT_EQ(clears(), before + 1);
    equipment->RemoveDictionaryEntry(EquipmentDialog_cl::kRootClip);
}

// After the list the equipment window works the worn sets' effects out afresh: a list kept from before gives way
// to the effect of the set the worn weapon completes, whose gesture the window shows.
TEST_F(PlaySceneInventoryMessagesTest, TheListAtWorldEntryWorksOutTheWornSetsEffectsAndShowsTheirGesture)
{
    constexpr uint32_t kSet = 31;
    constexpr uint32_t kWaveGesture = 900;
    Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeaponItem);
    // The weapon's row joins the set, and the set's first step needs one piece only, so the weapon
    // the player wears completes it alone.
    rows.items.front().costumeSetId = kSet;
    tb_Item_CostumeSet set;
    set.id = kSet;
    set.step1Count = 1;
    set.step1EffectId = kWaveGesture;
    tb_Gesture wave;
    wave.id = kWaveGesture;
    wave.iconName = u"gesture_wave";
    characterTables->ReplaceTable("tb_Item", rows.items);
    characterTables->ReplaceTable("tb_Item_CostumeSet", std::vector<tb_Item_CostumeSet>{set});
    characterTables->ReplaceTable("tb_Gesture", std::vector<tb_Gesture>{wave});
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    ASSERT_NE(equipment, nullptr);
    equipment->StoreDictionaryValue(EquipmentDialog_cl::kRootClip,
                                    Testing::LoadSampleClip("equip", EquipmentDialog_cl::kRootClip));
    VScaleformMovieInstance* movie = VScaleformManager::GlobalManager().GetMovieInstanceByFileName("equip.gfx");
    ASSERT_NE(movie, nullptr);
    // Effect 5 stands for a list left from before. It belongs to no worn set, so it shows whether
    // the effects are replaced or merely added to.
    player->SetItemSkills().Set({5});

    // The list is empty on purpose: working out the sets must follow the message itself and the
    // worn items, not depend on an item in the list.
    Payload(8, 1, STItemListInfo{{}, 0}).Deliver();
    EXPECT_EQ(player->SetItemSkills().Get(), std::vector<uint32_t>{kWaveGesture});
    std::u16string shownIcon;
    // The icon may be set more than once, for example cleared and then filled, so the loop keeps
    // the last one, which is what the window shows in the end.
    for (const ScaleformInvocation& call : movie->InvocationsOn(EquipmentDialog_cl::kRootClip))
        if (call.function == "SetCostumeGestureIcon" && !call.args.empty()) shownIcon = call.args[0].GetStringW();
    EXPECT_EQ(shownIcon, u"gesture_wave");
    equipment->RemoveDictionaryEntry(EquipmentDialog_cl::kRootClip);
}

// Kind 13 decides the tab although an item of kind 2 comes first in the list. The page comes from
// the first entry of kind 13: slot 60 divided by 48 gives page 1, counted from 0. Slot 3, which
// comes later and lies on page 0, must not turn the page back.
TEST_F(PlaySceneInventoryMessagesTest, CreatedItemsOfKinds2And13TurnAVisibleInventoryToTheCashTabAtTheFirstOnesPage)
{
    ASSERT_NE(OpenInventoryOnItsMovie(), nullptr);
    Payload(8, 6,
            STItemListInfo{{BagAt(2, 5, BagItem(kBagPotion, 81)), BagAt(13, 60, BagItem(kBagCashTicket, 82)),
                            BagAt(13, 3, BagItem(kBagCashTicket, 83)), BagAt(2, 100, BagItem(kBagPotion, 84))},
                           0})
        .Deliver();
    EXPECT_EQ(ItemAt(13, 60), kBagCashTicket);
    EXPECT_EQ(ItemAt(2, 100), kBagPotion);
    EXPECT_TRUE(Inventory().IsSlotNew(13, 3));
    EXPECT_EQ(Inventory().GetShownKind(), 13);
    EXPECT_EQ(Inventory().GetCurrentPage(), 1) << "slot 60 is on the second page of 48";
}

// The three items are counted over the whole message and told in one chat line. `lines` refers to
// the chat's own list, so its size is taken before the delivery and read again afterwards.
TEST_F(PlaySceneInventoryMessagesTest, ThreeCreatedCubeItemsPostOneLineWithTheirNumberAndNoneWithoutTheCubeWindow)
{
    const std::vector<ChatMessageLine>& lines = FindDialog<ChattingDialog_cl>()->GetLines();
    const size_t before = lines.size();
    Payload(8, 6,
            STItemListInfo{{BagAt(11, 0, BagItem(kBagCubeStone, 91)), BagAt(11, 1, BagItem(kBagCubeStone, 92)),
                            BagAt(11, 2, BagItem(kBagCubeStone, 93))},
                           0})
        .Deliver();
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_NE(lines.back().text.find(u"3 items went to the cube."), std::u16string::npos);
    EXPECT_EQ(FindDialog<CubeInventoryDialog_cl>()->GetSlots().Filled(2)->GetItem().serverId, 93);
}

// Each entry of the server's order gives a kind, a slot, a server id and a count. Items are found
// by server id, so the potion 301 goes from slot 7 to slot 0 with its 4000 ms still to run, and
// takes the new count 6 instead of its old 5. The potion 303 had no cool-down and must not pick up
// another's at its new place.
TEST_F(PlaySceneInventoryMessagesTest, ALineUpKeepsARunningCoolDownOnTheNewSlotAndDropsWhatTheServerLeavesOut)
{
    PotionCooling(2, 7, 301, 10000.0f, 4000.0f);
    ASSERT_TRUE(Inventory().UpdateSlotItem(4, 9, BagItem(kBagCoat, 302)));
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 11, BagItem(kBagPotion, 303, 2)));
    Payload(8, 37, STItemLineUpInfo{{{2, 0, 301, 6}, {2, 1, 303, 2}, {2, 2, 302, 0}}}).Deliver();
    EXPECT_EQ(ItemAt(2, 0), kBagPotion);
    EXPECT_EQ(Inventory().GetSlot(2, 0)->GetItem().count, 6) << "the count of the server's order";
    EXPECT_FLOAT_EQ(RemainingAt(2, 0), 4000.0f);
    EXPECT_FLOAT_EQ(RemainingAt(2, 1), 0.0f) << "no cool-down of its own, none taken over";
    EXPECT_EQ(ItemAt(2, 2), -1) << "count 0: gone";
    for (const int32_t old : {7, 9, 11})
        EXPECT_EQ(ItemAt(2, old), -1) << old;
}

// The order is fully reversed: the item of slot s goes to 449 - s, so 1000 moves from slot 0 to
// 449 and 1449 from 449 to 0. With an even number of slots no item stays where it was, and every
// target still holds another item. A line-up that wrote into the slots before it had set all the
// old items aside would lose some of them.
TEST_F(PlaySceneInventoryMessagesTest, ALineUpOfATabThatGrewPastFourHundredSlotsKeepsEveryItem)
{
    // The tab must have its 480 slots before the loop, because a slot beyond the tab's size
    // refuses an item.
    Inventory().SetOpenRows(13, 40, 480);
    for (int16_t slot = 0; slot < 450; ++slot)
        ASSERT_TRUE(Inventory().UpdateSlotItem(13, slot, BagItem(kBagCashTicket, 1000 + slot)));
    STItemLineUpInfo order;
    for (int16_t slot = 0; slot < 450; ++slot)
        order.entries.push_back({13, static_cast<int16_t>(449 - slot), 1000 + slot, 1});
    Payload(8, 37, order).Deliver();
    EXPECT_EQ(Inventory().GetSlot(13, 0)->GetItem().serverId, 1449);
    EXPECT_EQ(Inventory().GetSlot(13, 449)->GetItem().serverId, 1000);
}

// The expected rows are the base of the kind plus the extra ones: 3 + 1 for kind 2, 4 + 2 for kind
// 4, 2 + 1 for kind 5 and 4 + 1 for kind 17, while 13 and 18 have their full 32 with nothing
// added. Kinds without an inventory tab are looked up in the bank.
TEST_F(PlaySceneInventoryMessagesTest, UnlockedRowsAreTheKindsBaseRowsPlusTheExtraOnesAndTheUnlockPlaysItsSound)
{
    struct Case
    {
        uint8_t kind;
        uint8_t extra;
        int32_t rows;
    };
    const Case kCases[] = {{2, 1, 4}, {4, 2, 6}, {13, 0, 32}, {5, 1, 3}, {17, 1, 5}, {18, 0, 32}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int32_t>(c.kind));
        // Each case expects exactly one sound, so those of the case before are removed first.
        VFmodManager::GlobalManager().RemoveAllEvents();
        Payload(8, 15, STItemAddSlotInfo{c.kind, c.extra, 120}).Deliver();
        const int32_t rows = InventoryDialog_cl::TabOfKind(c.kind) >= 0
                                 ? Inventory().GetOpenRows(c.kind)
                                 : FindDialog<BankDialog_cl>()->GetUnits(c.kind);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(BagSounds(), std::vector<std::string>{"UI/in/Inven_Add"});
    }
    // The extra rows are a total and are not added to earlier ones. Kind 2 already had one extra
    // row from the loop; the 2 here gives 3 + 2 = 5, not 6. The cube's base is 4, so its one extra
    // row also makes 5.
    Payload(8, 14, STOpenSlotInfo{{{2, 144, 2}, {11, 60, 1}}}).Deliver();
    EXPECT_EQ(Inventory().GetOpenRows(2), 5);
    EXPECT_EQ(Inventory().GetSlotArray(2)->GetSize(), 144);
    EXPECT_EQ(FindDialog<CubeInventoryDialog_cl>()->GetSlots().GetOpenRows(), 5);
}

// A tab has no slots until the server gives their count: an item that comes first is refused (and logged), the
// same item after the count lands, and the open rows are the tab's base plus what the count message adds.
TEST_F(PlaySceneInventoryMessagesTest, AnItemBeforeTheSlotCountIsRefusedAndLandsOnceTheCountHasCome)
{
    const InventoryDialog_cl fresh;
    for (const int32_t kind : {2, 4, 13})
    {
        EXPECT_EQ(fresh.GetSlotArray(kind)->GetSize(), 0) << kind;
        EXPECT_EQ(fresh.GetOpenRows(kind), 0) << kind;
    }
    // The fixture's inventory already has its slots. Clearing it brings back the state before the
    // server's slot count, which the fresh dialog above shows to be zero slots and zero rows.
    Inventory().ClearAll();
    const STItemListInfo created{{BagAt(2, 0, BagItem(kBagPotion, 71)), BagAt(4, 2, BagItem(kBagCoat, 72)),
                                  BagAt(13, 3, BagItem(kBagCashTicket, 73))},
                                 0};
    Testing::LogCapture& log = CaptureLog();
    Payload(8, 6, created).Deliver();
    // The two numbers in the line are the slot asked for and the tab's size, so a size of 0 shows
    // that the refusal comes from the missing count and not from an occupied slot.
    for (const char* line :
         {"AddItem - Invalid Slot Pos 0 / 0", "AddItem - Invalid Slot Pos 2 / 0", "AddItem - Invalid Slot Pos 3 / 0"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(ItemAt(2, 0), -1);
    EXPECT_EQ(Inventory().FindEmptySlot(2, 1), -1) << "no slot the server has not given";
    EXPECT_EQ(Inventory().CheckRoomForItems({BagItem(kBagPotion, 0)}), 2) << "the bag lacks room";

    Payload(8, 14, STOpenSlotInfo{{{2, 96, 1}, {4, 48, 0}, {13, 48, 0}}}).Deliver();
    // The refusals of the first delivery are still in the log and would make the check after the
    // second one fail.
    log.Clear();
    Payload(8, 6, created).Deliver();
    EXPECT_FALSE(log.Contains("Invalid Slot Pos"));
    EXPECT_EQ(ItemAt(2, 0), kBagPotion);
    EXPECT_EQ(ItemAt(4, 2), kBagCoat);
    EXPECT_EQ(ItemAt(13, 3), kBagCashTicket);
    EXPECT_EQ(Inventory().GetSlotArray(2)->GetSize(), 96);
    EXPECT_EQ(Inventory().GetOpenRows(2), 4) << "base 3 and one bought";
    EXPECT_EQ(Inventory().GetOpenRows(13), 32);
}

// Message 21 brings whole items, so the expiry date changes along with the count, and a count of 0
// empties the slot. Message 18 gives the new count and not a difference: 9 after 3 leaves 9, and
// because the count rose the slot is marked as new. Message 5 empties the slot it names.
TEST_F(PlaySceneInventoryMessagesTest, UpdatesBreaksAndReductionsChangeTheSlotsTheyName)
{
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 0, BagItem(kBagPotion, 401, 5)));
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 1, BagItem(kBagPotion, 402, 5)));
    ASSERT_TRUE(Inventory().UpdateSlotItem(4, 0, BagItem(kBagCoat, 403)));
    STItemInfo fewer = BagItem(kBagPotion, 401, 3);
    fewer.expireTime = 77;
    Payload(8, 21, STItemListInfo{{BagAt(2, 0, fewer), BagAt(2, 1, BagItem(kBagPotion, 402, 0))}, 0}).Deliver();
    EXPECT_EQ(Inventory().GetSlot(2, 0)->GetItem().count, 3);
    EXPECT_EQ(Inventory().GetSlot(2, 0)->GetItem().expireTime, 77);
    EXPECT_EQ(ItemAt(2, 1), -1) << "count 0 empties the slot";
    Payload(8, 18, STItemReduceInfo{0, 2, 0, 9}).Deliver();
    EXPECT_EQ(Inventory().GetSlot(2, 0)->GetItem().count, 9);
    EXPECT_TRUE(Inventory().IsSlotNew(2, 0)) << "a count that went up";
    Payload(8, 5, STItemSlotRef{4, 0}).Deliver();
    EXPECT_EQ(ItemAt(4, 0), -1);
}

// An equip key can stand for several slots, tried in order: key 141 covers slots 4 and 5 of kind 1
// and gives the item of slot 4 while it is there. The costume flag changes the kind, so key 15
// finds the gear 498 in kind 0 without it and the costume 499 in kind 3 with it. A key with no
// filled slot gives null.
TEST_F(PlaySceneInventoryMessagesTest, AnEquipKeyFindsTheFirstFilledOfItsSlots)
{
    EquipmentDialog_cl& equipment = *FindDialog<EquipmentDialog_cl>();
    Payload(8, 1, STItemListInfo{{BagAt(1, 4, BagItem(kBagCoat, 495)), BagAt(1, 5, BagItem(kBagCoat, 496)),
                                  BagAt(1, 14, BagItem(kBagCoat, 497)), BagAt(0, 4, BagItem(kBagHelm, 498)),
                                  BagAt(3, 4, BagItem(kBagHelm, 499)), BagAt(1, 17, BagItem(kBagCoat, 500)),
                                  BagAt(1, 18, BagItem(kBagCoat, 501))},
                                 0})
        .Deliver();
    struct Case
    {
        uint8_t key;
        bool costume;
        int64_t serverId; // 0: no slot
    };
    const Case cases[] = {{141, false, 495}, {105, false, 497}, {15, false, 498}, {15, true, 499}, {108, false, 500},
                          {109, false, 501}, {151, false, 0},   {200, false, 0},   {1, true, 0}};
    for (const Case& c : cases)
    {
        const VUserInterfaceItem* cell = equipment.GetEquipSlotItem(c.key, c.costume);
        EXPECT_EQ(cell ? cell->GetItem().serverId : 0, c.serverId) << int32_t{c.key} << " costume " << c.costume;
    }
    // With slot 4 empty, the same key must go on to slot 5 instead of reporting nothing.
    equipment.RemoveSlotItem(1, 4);
    ASSERT_NE(equipment.GetEquipSlotItem(141, false), nullptr);
    EXPECT_EQ(equipment.GetEquipSlotItem(141, false)->GetItem().serverId, 496) << "only the second ring is worn";
}

// The shop shows the amounts of its last redraw, the coin item being its second currency, hence
// index 1. The stack of 10 is reduced to 4, which is shown. Six more coins then go directly into
// slot 7, and breaking the stack of 4 leaves 6. After the shop is closed the last coins go too,
// yet the amount shown stays at 6.
TEST_F(PlaySceneInventoryMessagesTest, LosingTheShopsCoinItemRedrawsTheOpenShopsCoins)
{
    constexpr int32_t kCoin = ShopDialog_cl::kCoinItemId;
    ShopDialog_cl& shop = *FindDialog<ShopDialog_cl>();
    shop.SetCurrencyKinds(ShopDialog_cl::kCurrencyMoney, ShopDialog_cl::kCurrencyCoinItem);
    shop.Open(nullptr);
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 5, BagItem(kCoin, 451, 10)));
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 6, BagItem(kBagPotion, 452, 10)));
    Payload(8, 18, STItemReduceInfo{0, 2, 5, 4}).Deliver();
    EXPECT_EQ(shop.GetCurrencyAmounts()[1], 4) << "a reduced coin stack";
    Payload(8, 18, STItemReduceInfo{0, 2, 6, 3}).Deliver();
    Payload(8, 5, STItemSlotRef{2, 6}).Deliver();
    EXPECT_EQ(shop.GetCurrencyAmounts()[1], 4) << "other items leave the coins as they were shown";
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 7, BagItem(kCoin, 453, 6)));
    Payload(8, 5, STItemSlotRef{2, 5}).Deliver();
    EXPECT_EQ(shop.GetCurrencyAmounts()[1], 6) << "a broken coin stack";
    shop.Close();
    Payload(8, 5, STItemSlotRef{2, 7}).Deliver();
    EXPECT_EQ(shop.GetCurrencyAmounts()[1], 6) << "a closed shop is not redrawn";
}

// The quick slot is held by item id, not by the one stack it was filled from. It names server id
// 461, but when that stack breaks it stays, because stack 462 is the same potion. Only when no
// stack of the item is left is the entry reset and the bar refreshed, once.
TEST_F(PlaySceneInventoryMessagesTest, TheLastPieceOfAQuickSlotItemClearsTheQuickSlot)
{
    QuickSlotDialog_cl& quickSlots = *FindDialog<QuickSlotDialog_cl>();
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 0, BagItem(kBagPotion, 461, 2)));
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 1, BagItem(kBagPotion, 462, 1)));
    // The other quick slot's item is one the player holds: the bar keeps only held items.
    ASSERT_TRUE(Inventory().UpdateSlotItem(4, 9, BagItem(kBagCoat, 302)));
    CMySkillList::GetInstance().m_aQuickItem[2] = {461, kBagPotion};
    CMySkillList::GetInstance().m_aQuickItem[3] = {0, kBagCoat};
    Payload(8, 5, STItemSlotRef{2, 0}).Deliver();
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickItem[2].nItemId, kBagPotion) << "another slot still holds the item";
    const int32_t refreshes = quickSlots.GetItemRefreshCount();
    Payload(8, 5, STItemSlotRef{2, 1}).Deliver();
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickItem[2], CMySkillList::QuickItem{}) << "the last one went";
    EXPECT_EQ(CMySkillList::GetInstance().m_aQuickItem[3].nItemId, kBagCoat) << "other quick slots stay";
    EXPECT_EQ(quickSlots.GetItemRefreshCount(), refreshes + 1);
}

// The cases build on each other: the sword is put on, taken off and put on again, so each one
// needs the place the one before left it in. They cannot be reordered or run alone. A move counts
// when one of its sides is worn, so the potion moved inside the bag refreshes nothing.
TEST_F(PlaySceneInventoryMessagesTest, PuttingGearOnOrTakingItOffRefreshesAnOpenStatusWindow)
{
    StatusDialog_cl& status = *FindDialog<StatusDialog_cl>();
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 4, BagItem(kBagSword, 471)));
    struct Case
    {
        const char* what;
        STItemMoveEntry move;
        bool open;
        bool refreshed;
    };
    const Case cases[] = {
        {"put on, window closed", BagMove(2, 4, -1, 1, 0, kBagSword), false, false},
        {"taken off, window open", BagMove(1, 0, -1, 2, 4, kBagSword), true, true},
        {"put on, window open", BagMove(2, 4, -1, 1, 0, kBagSword), true, true},
        {"a bag move, window open", BagMove(2, 9, -1, 2, 10, kBagPotion), true, false},
    };
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 9, BagItem(kBagPotion, 472)));
    for (const Case& c : cases)
    {
        if (c.open)
            status.Open(nullptr);
        else
            status.Close();
        // The capture starts after the window has been opened or closed, so only what the move
        // writes is searched.
        Testing::LogCapture& log = CaptureLog();
        Payload(8, 2, STItemMoveResultInfo{{c.move}}).Deliver();
        EXPECT_EQ(log.Contains("StatusDialog_cl::SetSubStatus"), c.refreshed) << c.what;
    }
}

// The broken slot's kind decides: the bag item leaves the status window alone and the worn helm
// refreshes it. The bag item has to come first, since the line written for the helm would stay in
// the log.
TEST_F(PlaySceneInventoryMessagesTest, BrokenGearRefreshesAnOpenStatusWindow)
{
    Payload(8, 1, STItemListInfo{{BagAt(0, 2, BagItem(kBagHelm, 481)), BagAt(2, 3, BagItem(kBagCoat, 482))}, 0})
        .Deliver();
    FindDialog<StatusDialog_cl>()->Open(nullptr);
    Testing::LogCapture& log = CaptureLog();
    Payload(8, 5, STItemSlotRef{2, 3}).Deliver();
    EXPECT_FALSE(log.Contains("StatusDialog_cl::SetSubStatus")) << "a bag item";
    Payload(8, 5, STItemSlotRef{0, 2}).Deliver();
    EXPECT_TRUE(FindDialog<EquipmentDialog_cl>()->FindSlot(0, 2)->IsEmpty());
    EXPECT_TRUE(log.Contains("StatusDialog_cl::SetSubStatus")) << "worn gear";
}

// The cool-down belongs to the item and not to the slot. The 5000 ms still to run are found at
// slot 10, and slot 3 must be left with none, or the next item put there would be blocked without
// a reason.
TEST_F(PlaySceneInventoryMessagesTest, APotionMovedToAnEmptySlotTakesItsCoolDownAlongAndPlaysTheBagSound)
{
    PotionCooling(2, 3, 501, 8000.0f, 5000.0f);
    Payload(8, 2, STItemMoveResultInfo{{BagMove(2, 3, -1, 2, 10, kBagPotion)}}).Deliver();
    EXPECT_EQ(ItemAt(2, 3), -1);
    EXPECT_EQ(ItemAt(2, 10), kBagPotion);
    EXPECT_FLOAT_EQ(RemainingAt(2, 10), 5000.0f);
    EXPECT_FLOAT_EQ(RemainingAt(2, 3), 0.0f);
    EXPECT_EQ(BagSounds(), std::vector<std::string>{"Common/item/Bag"});
}

// Both stacks are the same potion, so the item ids in the message cannot tell them apart; only the
// server ids show that they changed places. Both cool-downs must be read before either is written,
// otherwise 6000 and 1000 would end up as the same value in both slots.
TEST_F(PlaySceneInventoryMessagesTest, ASwapExchangesTheItemsAndTheirCoolDowns)
{
    PotionCooling(2, 0, 601, 8000.0f, 6000.0f);
    PotionCooling(2, 1, 602, 4000.0f, 1000.0f);
    Payload(8, 2, STItemMoveResultInfo{{BagMove(2, 0, kBagPotion, 2, 1, kBagPotion)}}).Deliver();
    EXPECT_EQ(Inventory().GetSlot(2, 0)->GetItem().serverId, 602);
    EXPECT_EQ(Inventory().GetSlot(2, 1)->GetItem().serverId, 601);
    EXPECT_FLOAT_EQ(RemainingAt(2, 0), 1000.0f);
    EXPECT_FLOAT_EQ(RemainingAt(2, 1), 6000.0f);
}

// One move has to reach four places: the bag slot is emptied, the equipment slot filled, the model
// changed and the sound played. The window being closed at the start is asserted, because the
// change to tab 1 is expected in that case.
TEST_F(PlaySceneInventoryMessagesTest, EquippingAWeaponWithTheWindowClosedOpensItsFirstTabPutsItOnAndPlaysTheEquipSound)
{
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 4, BagItem(kBagSword, 701)));
    ASSERT_FALSE(FindDialog<EquipmentDialog_cl>()->GetVisible());
    Payload(8, 2, STItemMoveResultInfo{{BagMove(2, 4, -1, 1, 0, kBagSword)}}).Deliver();
    EXPECT_EQ(ItemAt(2, 4), -1);
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->FindSlot(1, 0)->GetItem().itemId, kBagSword);
    EXPECT_EQ(player->GetEquippedItem(CharacterEquipmentModels::kWeaponSlot), kBagSword) << "the model wears it";
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->GetEquipSelectTab(), 1);
    EXPECT_EQ(BagSounds(), std::vector<std::string>{"Common/item/On"});
}

// The worn weapon dragged onto another weapon in the bag: the answer's one entry leaves the bag's weapon in ability
// slot 0 and puts the worn one into the bag slot.
TEST_F(PlaySceneInventoryMessagesTest, AWeaponSwapThroughTheBagKeepsTheNewWeaponInSlotZeroAndOnTheModel)
{
    Payload(8, 1, STItemListInfo{{BagAt(1, 0, BagItem(kWeaponItem, 700)), BagAt(2, 4, BagItem(kBagSword, 701))}, 0})
        .Deliver();
    // The entry says that slot 0 of kind 1 holds the sword afterwards and the bag slot the old
    // weapon. If the old weapon's removal were applied to the model after the sword was put on,
    // the player would stand there with the wrong weapon or none.
    Payload(8, 2, STItemMoveResultInfo{{BagMove(1, 0, kBagSword, 2, 4, kWeaponItem)}}).Deliver();
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->FindSlot(1, 0)->GetItem().itemId, kBagSword);
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->FindSlot(1, 0)->GetItem().serverId, 701);
    EXPECT_EQ(ItemAt(2, 4), kWeaponItem);
    EXPECT_EQ(player->GetEquippedItem(CharacterEquipmentModels::kWeaponSlot), kBagSword) << "the model wears it";
}

// The helm is put on through the list, so the window has not been opened by a move. Taking gear
// off must not open it either, which the unchanged tab 0 shows.
TEST_F(PlaySceneInventoryMessagesTest, UnequippingGearPlaysTheTakeOffSoundAndLeavesTheWindowClosed)
{
    Payload(8, 1, STItemListInfo{{BagAt(0, 2, BagItem(kBagHelm, 801))}, 0}).Deliver();
    Payload(8, 2, STItemMoveResultInfo{{BagMove(0, 2, -1, 2, 6, kBagHelm)}}).Deliver();
    EXPECT_EQ(ItemAt(2, 6), kBagHelm);
    EXPECT_TRUE(FindDialog<EquipmentDialog_cl>()->FindSlot(0, 2)->IsEmpty());
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->GetEquipSelectTab(), 0) << "the window is not opened";
    EXPECT_EQ(BagSounds(), std::vector<std::string>{"Common/item/Off"});
}

// Both entries claim that a potion lands in slot 8, but neither source has an item to give. The
// move carries the source's item and does not make one from the id in the message, so the coat
// stays.
TEST_F(PlaySceneInventoryMessagesTest, AMoveWhoseSourceHoldsNothingLeavesTheDestinationAlone)
{
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 8, BagItem(kBagCoat, 901)));
    Payload(8, 2, STItemMoveResultInfo{{BagMove(2, 20, -1, 2, 8, kBagPotion), BagMove(7, 0, -1, 2, 8, kBagPotion)}})
        .Deliver();
    ASSERT_NE(Inventory().GetSlot(2, 8), nullptr);
    EXPECT_EQ(Inventory().GetSlot(2, 8)->GetItem().serverId, 901);
}

TEST_F(PlaySceneInventoryMessagesTest, AnotherPlayersCostumeSwapAppliesTheRemovalBeforeTheNewPiece)
{
    CPlayer* other = objects->CreatePlayer(hkvVec3(0, 100, 0), "Wren", 1, kBagWren, false, 0).GetPtr();
    ASSERT_NE(other, nullptr);
    other->SetID(kBagWren);
    STCharInfoEx wren = BagWrenRecord();
    // Position 2 starts with the coat, so that there is an old costume piece to be taken off.
    wren.costumeItems[2] = kBagCoat;
    other->CreatePlayer(wren);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->GetCharInfo(), nullptr);
    // On the wire the new piece comes before the removal of the old one at the same position.
    Payload(8, 13,
            BagOtherEquipment{kBagWren,
                              {{BagAt(3, 2, BagItem(kBagHelm, 1101)), BagAt(3, 2, BagItem(-1, 0)),
                                BagAt(0, 13, BagItem(kBagHelm, 1102))},
                               0}})
        .Deliver();
    // Taken in the order of the wire, the removal (item id -1) would come last and leave the
    // position at -1. The helm is there only if removals are applied first.
    EXPECT_EQ(other->GetCharInfo()->costumeItems[2], kBagHelm);
    for (const int32_t id : other->GetCharInfo()->equipItems)
        EXPECT_EQ(id, -1) << "position 13 is no gear position";
}

// For the player's own id the message names a coat at the helm's slot. The slot must keep the
// helm, since the worn items change through moves, and take over nothing but the expiry date 99.
TEST_F(PlaySceneInventoryMessagesTest, TheLocalPlayersEquipmentChangeOnlyKeepsTheNewLimitDates)
{
    Payload(8, 1, STItemListInfo{{BagAt(0, 2, BagItem(kBagHelm, 1201))}, 0}).Deliver();
    STItemInfo dated = BagItem(kBagCoat, 1202);
    dated.expireTime = 99;
    Payload(8, 13, BagOtherEquipment{player->GetID(), {{BagAt(0, 2, dated)}, 0}}).Deliver();
    const VUserInterfaceItem* helm = FindDialog<EquipmentDialog_cl>()->FindSlot(0, 2);
    EXPECT_EQ(helm->GetItem().itemId, kBagHelm);
    EXPECT_EQ(helm->GetItem().expireTime, 99);
}

// A repair as the server answers it: the repaired slot, then the material and the cost, or the cost alone.
struct BagRepairWithKit
{
    STItemSlotItemInfo repaired;
    int32_t materialId = 0;
    int64_t cost = 0;
    // The material's id is written between the item and the cost. This is the only difference from
    // the NPC's answer, so a record of the wrong kind would shift the cost by four bytes.
    QM_RECORD(BagRepairWithKit, r.repaired, r.materialId, r.cost);
};

struct BagRepairAtNpc
{
    STItemSlotItemInfo repaired;
    int64_t cost = 0;
    QM_RECORD(BagRepairAtNpc, r.repaired, r.cost);
};

struct BagRepairedList
{
    STItemListInfo list;
    int64_t cost = 0;
    QM_RECORD(BagRepairedList, r.list, r.cost);
};

// The effect's place is counted within the shown page: with 48 slots to a page, slot 50 on page 1
// is index 50 - 48 = 2. The NPC's repair is delivered first because the calls add up, and the
// check for no effect would fail after the kit's.
TEST_F(PlaySceneInventoryMessagesTest, AKitsRepairOfABagItemShowsTheSlotsIconEffectAndAnNpcsDoesNot)
{
    Inventory().SetCurrentPage(1);
    STItemInfo blade = BagItem(kBagSword, 1201);
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 50, blade));
    // Some of the material is left in the bag after the repair, unlike in the test of the last
    // kit.
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 51, BagItem(kBagPotion, 1202, 3)));
    blade.durability = 90;
    Payload(24, 9, BagRepairAtNpc{BagAt(2, 50, blade), 5}).Deliver();
    EXPECT_TRUE(IconCalls("SetSlotIconEffect").empty()) << "a repair at the NPC";
    Payload(24, 8, BagRepairWithKit{BagAt(2, 50, blade), kBagPotion, 5}).Deliver();
    const std::vector<ScaleformInvocation> effects = IconCalls("SetSlotIconEffect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].args, (std::vector<VScaleformValue>{VScaleformValue(0), VScaleformValue(2), VScaleformValue(1)}))
        << "slot 50 is the third of the shown page";
    EXPECT_EQ(Inventory().GetSlot(2, 50)->GetItem().durability, 90);
}

// The grade follows the worst worn item of kind 1. The weapon at 30 gives 2, although the helm of
// kind 0 is at 0. Boots at 0 raise it to 3, their repair to 100 brings back the weapon's 2, and
// the weapon at 70 gives 1. The second list names only the boots, so the weapon must stay bound
// for the later values to hold.
TEST_F(PlaySceneInventoryMessagesTest, TheHudWeighsTheWearOfTheWornWeaponAndArmourAsTheServerChangesIt)
{
    const HeadUpDisplay_cl& hud = *FindDialog<HeadUpDisplay_cl>();
    STItemInfo weapon = BagItem(kBagSword, 491);
    weapon.durability = 30;
    STItemInfo helm = BagItem(kBagHelm, 492);
    helm.durability = 0;
    Payload(8, 1, STItemListInfo{{BagAt(1, 0, weapon), BagAt(0, 2, helm)}, 0}).Deliver();
    EXPECT_EQ(hud.GetEnduranceGrade(), 2) << "the weapon is badly worn; visible gear does not weigh";
    STItemInfo boots = BagItem(kBagCoat, 493);
    boots.durability = 0;
    Payload(8, 1, STItemListInfo{{BagAt(1, 8, boots)}, 0}).Deliver();
    EXPECT_EQ(hud.GetEnduranceGrade(), 3) << "a broken armour piece (equip key 171, slot 8)";
    boots.durability = 100;
    Payload(24, 9, BagRepairAtNpc{BagAt(1, 8, boots), 5}).Deliver();
    EXPECT_EQ(hud.GetEnduranceGrade(), 2) << "the repair at the NPC weighs again";
    Payload(24, 18, STItemEnduranceInfo{{{491, 70}}}).Deliver();
    EXPECT_EQ(hud.GetEnduranceGrade(), 1) << "a durability update of the weapon";
}

// The kit comes with count 0, so nothing is left to repair with, and the repair mode and its
// cursor have to end together. The cost 0x100000000 + 1234 does not fit into 32 bits; the chat
// line shows only the lower part, 1234.
TEST_F(PlaySceneInventoryMessagesTest, TheLastRepairKitReturnsTheCursorEndsTheRepairModeAndPostsTheCost)
{
    STItemInfo worn = BagItem(kBagSword, 1301);
    worn.durability = 10;
    Payload(8, 1, STItemListInfo{{BagAt(1, 0, worn), BagAt(2, 5, BagItem(kBagPotion, 1302, 0))}, 0}).Deliver();
    Inventory().SetRepairMode(true);
    UIManager::GetInstance().GetInputHandler().SetCursorType(5, false);
    const std::vector<ChatMessageLine>& lines = FindDialog<ChattingDialog_cl>()->GetLines();
    const int32_t bankRefreshes = FindDialog<BankDialog_cl>()->GetPageRefreshCount();
    STItemInfo repaired = worn;
    repaired.durability = 90;
    Payload(24, 8, BagRepairWithKit{BagAt(1, 0, repaired), kBagPotion, 0x100000000LL + 1234}).Deliver();
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->FindSlot(1, 0)->GetItem().durability, 90);
    EXPECT_FALSE(Inventory().IsRepairMode());
    EXPECT_EQ(FindDialog<BankDialog_cl>()->GetPageRefreshCount(), bankRefreshes + 1) << "the bank's page redraws";
    EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, u"Marsh Blade repaired for 1234.") << "the cost's low 32 bits";
}

// A level above 0 is added to the name as " + 7", and level 0 adds nothing, so no "+ 0" appears.
// The same item is sent again for each case, and the list overwrites the one before.
TEST_F(PlaySceneInventoryMessagesTest, ARepairedItemOfAnUpgradeLevelIsNamedWithItsLevel)
{
    struct Case
    {
        uint8_t level;
        std::u16string line;
    };
    const Case kCases[] = {{7, u"Marsh Blade + 7 repaired for 50."}, {0, u"Marsh Blade repaired for 50."}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int32_t>(c.level));
        STItemInfo blade = BagItem(kBagSword, 1401);
        blade.upgradeLevel = c.level;
        Payload(8, 1, STItemListInfo{{BagAt(1, 0, blade)}, 0}).Deliver();
        Payload(24, 9, BagRepairAtNpc{BagAt(1, 0, blade), 50}).Deliver();
        EXPECT_EQ(FindDialog<ChattingDialog_cl>()->GetLines().back().text, c.line);
    }
}

// Entries are pairs of server id and durability. In the first message 1501 is worn, so the bag is
// passed over for the whole message and the coat keeps 0 although a value of 30 was sent for it.
// In the second no worn item matches, and the coat gets its 80.
TEST_F(PlaySceneInventoryMessagesTest, AWornItemAtDurability40AsksForTheWearHelpOnceAndTheBagOnlyWhenNothingWornMatched)
{
    Payload(8, 1, STItemListInfo{{BagAt(0, 2, BagItem(kBagHelm, 1501)), BagAt(2, 0, BagItem(kBagCoat, 1502))}, 0})
        .Deliver();
    Payload(24, 18, STItemEnduranceInfo{{{1501, 40}, {1502, 30}}}).Deliver();
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->FindSlot(0, 2)->GetItem().durability, 40);
    EXPECT_EQ(Inventory().GetSlot(2, 0)->GetItem().durability, 0) << "a worn item matched: the bag is not asked";
    EXPECT_TRUE(CHelpPopupManager::GetInstance().WasShown(400));
    Payload(24, 18, STItemEnduranceInfo{{{1502, 80}}}).Deliver();
    EXPECT_EQ(Inventory().GetSlot(2, 0)->GetItem().durability, 80);
}

// The list mixes worn, bag and bank items, and each is looked up by its own kind. The entry for
// bank slot 9 finds no slot; it must neither stop the others nor hold back the one line with the
// total cost.
TEST_F(PlaySceneInventoryMessagesTest, TheRepairOfEverythingUpdatesEachKindsSlotAndPostsTheCost)
{
    Payload(8, 1, STItemListInfo{{BagAt(0, 2, BagItem(kBagHelm, 1601)), BagAt(2, 0, BagItem(kBagCoat, 1602))}, 0})
        .Deliver();
    STItemInfo helm = BagItem(kBagHelm, 1601);
    helm.durability = 100;
    STItemInfo coat = BagItem(kBagCoat, 1602);
    coat.durability = 70;
    Payload(24, 17, BagRepairedList{{{BagAt(0, 2, helm), BagAt(2, 0, coat), BagAt(5, 9, coat)}, 0}, 321}).Deliver();
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->FindSlot(0, 2)->GetItem().durability, 100);
    EXPECT_EQ(Inventory().GetSlot(2, 0)->GetItem().durability, 70);
    EXPECT_EQ(FindDialog<ChattingDialog_cl>()->GetLines().back().text, u"Everything repaired for 321.")
        << "a missing bank slot is skipped";
}

// A record has to be read completely before anything is changed. If the handlers acted on the part
// that did arrive, the first message could turn the count from 5 to 1 and the second could put a
// potion into slot 1.
TEST_F(PlaySceneInventoryMessagesTest, AMessageThatEndsShortChangesNothing)
{
    ASSERT_TRUE(Inventory().UpdateSlotItem(2, 0, BagItem(kBagPotion, 1001, 5)));
    Payload(8, 18, STItemReduceInfo{0, 2, 0, 1}).Short().Deliver();
    Payload(8, 6, STItemListInfo{{BagAt(2, 1, BagItem(kBagPotion, 1002))}, 0}).Short().Deliver();
    EXPECT_EQ(Inventory().GetSlot(2, 0)->GetItem().count, 5);
    EXPECT_EQ(ItemAt(2, 1), -1);
}
} // namespace
