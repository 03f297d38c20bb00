// The inventory window: its moves as the server receives them, over loopback: a drop onto a stack of the same
// item combines what fits and swaps with a full stack, a drop onto the own slot sends nothing, a drop of an item
// of another tab goes to that tab's first empty slot; a split without room is refused in the chat; a confirmed
// discard sends the break; the reply appliers leave slots beyond the arrays alone; the page refresh sends at most
// ten slots a frame with their compare marks; the look-ups by category skip the costumes.
#include <gtest/gtest.h>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Ids of the item rows that Rows() builds. A trait named beside an id holds only as long as Rows()
// sets it on the matching row.
constexpr int32_t kDialogPotion = 82101;  // stacks to 20, common tab
constexpr int32_t kDialogSword = 82102;   // does not stack
constexpr int32_t kBagCostume = 82103;    // costume tab
constexpr int32_t kBagNoTabItem = 82104;  // classification tab 1: no inventory tab
constexpr int32_t kBagKeptItem = 82105;   // discard kind 3
constexpr int32_t kBagGradeThree = 82106; // grade 3, sells for 40
constexpr int32_t kBagTonic = 82108;     // a usable item (category 11) of cool-down group 3
constexpr int32_t kBagWeapon = 82107;     // a weapon (equip key 1) of category 11
constexpr int32_t kBagMainKindOnly = 82109; // main kind 11 but use kind 0, cool-down group 3
constexpr int32_t kBagScroll = 82110;       // use kind 112 (main kind 0), cool-down group 3
constexpr int32_t kBagTreasure = 82111;     // sells for 1 000 000 a piece
constexpr int32_t kBagTimedPass = 82112;    // a period item: period kind 1 of 30
constexpr int32_t kBagFreeTonic = 82113;    // exempt from the gauge checks, no period
constexpr uint16_t kBagReinforce = 7;       // the weapon's upgrades: level 2 raises by 20 %
constexpr int32_t kBagTitle = 5;            // a title that adds 15 attack (its first attack entry)

// Fields not set here keep the defaults of STItemInfo. Tests that put several items in the bag
// pass their own server ids, since two records that are otherwise equal differ by that id alone.
STItemInfo BagRecord(int32_t itemId, int16_t count, int64_t serverId = 500)
{
    STItemInfo item;
    item.itemId = itemId;
    item.count = count;
    item.serverId = serverId;
    return item;
}

// Joins the dialog to a loopback peer and to tables of its own. The tables are a member, so they
// exist before SetUp runs and are destroyed only after TearDown has finished.
class InventoryDialogTest : public Testing::DialogFixture<InventoryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // These boxes get two buttons so that a test can give either answer. Popups and strings
        // have to be filled in before uiText.Load() below; a test that adds more of them calls
        // Load() again.
        for (const uint16_t id : {51, 302, 303, 884, 885, 18050})
        {
            popups[id].id = id;
            popups[id].buttonCount = 2;
        }
        uiStrings[52010] = u"No room.";
        uiStrings[52042] = u"Not for the bag.";
        uiStrings[52028] = u"Cannot discard.";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        box = GetMessageBox();
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        // The three tabs that tests fill are emptied ahead of the base teardown, while the dialog
        // can still be reached through the pointer.
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        DialogFixture::TearDown();
    }
    static Testing::CharacterTableRows Rows()
    {
        Testing::CharacterTableRows rows;
        // The tab value is not the kind used by the slot arrays: 0 stands for kind 2 and 2 for
        // kind 4, while 1 has no kind at all.
        const auto classify = [](uint32_t id, uint8_t tab)
        {
            tb_Item_Classify row;
            row.id = id;
            row.inventoryKind = tab;
            return row;
        };
        rows.classifications = {classify(1, 0), classify(2, 2), classify(3, 1),
                                 classify(4, 0), classify(5, 0), classify(6, 0)};
        // The index is the classification id less one. Id 4, used by the weapon and both tonics,
        // has use kind and main kind 11; id 5 has only the main kind and id 6 only use kind 112.
        // The cool-down tests depend on that difference.
        rows.classifications[3].SlotType = 1;
        rows.classifications[3].useKind = 11;
        rows.classifications[3].itemType = 11;
        rows.classifications[4].itemType = 11;
        rows.classifications[5].useKind = 112;
        // A row sells for 10 unless a line below changes it, which gives the expected totals in
        // the sale tests.
        const auto item = [](int32_t id, uint32_t classifyId, uint16_t maxStack)
        {
            tb_Item row;
            row.id = static_cast<uint32_t>(id);
            row.Item_Classify = classifyId;
            row.maxStack = maxStack;
            row.salePrice = 10;
            return row;
        };
        // The lines below address these rows by position, for example 6 for the weapon, 7 for the
        // tonic and 11 for the timed pass. A new item belongs at the end; inserted earlier it
        // would shift those settings onto other items.
        rows.items = {item(kDialogPotion, 1, 20), item(kDialogSword, 1, 1), item(kBagCostume, 2, 1),
                      item(kBagNoTabItem, 3, 1),  item(kBagKeptItem, 1, 1), item(kBagGradeThree, 1, 1),
                      item(kBagWeapon, 4, 1),     item(kBagTonic, 4, 10),     item(kBagMainKindOnly, 5, 10),
                      item(kBagScroll, 6, 10),    item(kBagTreasure, 1, 9999), item(kBagTimedPass, 1, 1),
                      item(kBagFreeTonic, 4, 10)};
        rows.items[11].periodKind = 1;
        rows.items[11].periodValue = 30;
        rows.items[12].gaugeCheckExemption = 2;
        rows.items[8].coolTimeGroup = 3;
        rows.items[9].coolTimeGroup = 3;
        rows.items[10].salePrice = 1000000;
        rows.items[0].secondSalePrice = 4;
        rows.items[6].reinforceId = kBagReinforce;
        rows.items[1].Item_Script_ID = 1;
        tb_item_script sword;
        sword.id = 1;
        sword.itemName = u"Sword";
        rows.itemScripts = {sword};
        // Just the 15 may count in the comparison. A weapon of attack 100 then reaches 115; if the
        // 50 or the 90 counted too, it would beat a worn 120 and the last case of the compare test
        // would fail.
        tb_item_Title_Value title;
        title.id = kBagTitle;
        title.statKinds = {3, 76, 77};
        title.statValues = {50, 15, 90};
        rows.titleValues = {title};
        // The tonic is the one item with a cool-down time, so the cool-down tests start from it.
        // The other members of group 3 carry just the group number.
        rows.items[7].coolTimeGroup = 3;
        rows.items[7].coolTimeMs = 5000;
        rows.items[4].discardKind = 3;
        rows.items[5].grade = 3;
        rows.items[5].salePrice = 40;
        return rows;
    }
    // Fills a slot by the same call that applies a server reply, bypassing the checks of a drop,
    // so an item can be placed in a tab where it does not belong. EXPECT is used because the fatal
    // ASSERT macros cannot stand in a function that returns a value.
    VUserInterfaceItem* Put(int32_t kind, int32_t slot, const STItemInfo& item)
    {
        EXPECT_TRUE(inventory->UpdateSlotItem(kind, slot, item));
        return inventory->GetSlot(kind, slot);
    }
    // Reports the messages the peer received since the previous call, so a test reads it once per
    // step and a later empty result speaks for that step alone.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // How many chat lines show the text.
    size_t ChatLinesWith(const std::u16string& text) const
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        size_t count = 0;
        // Without a chat dialog the loop runs over an empty list and the count is 0. A line that
        // holds the text twice still counts once.
        for (const ChatMessageLine& line : chat ? chat->GetLines() : std::vector<ChatMessageLine>{})
            count += line.text.find(text) != std::u16string::npos;
        return count;
    }

    const Testing::CharacterTables tables{Rows()};
    InventoryDialog_cl* inventory = nullptr;
    MessageBoxDialog_cl* box = nullptr;
};

// A position as the requests carry it: kind, item id, slot.
std::vector<uint8_t> BagPos(uint8_t kind, int32_t itemId, int16_t slot)
{
    // Seven bytes, low byte first. Potion 82101 is 0x000140B5, so its id becomes B5 40 01 00, and
    // slot 10 becomes 0A 00.
    const auto id = static_cast<uint32_t>(itemId);
    return {kind,
            static_cast<uint8_t>(id),
            static_cast<uint8_t>(id >> 8),
            static_cast<uint8_t>(id >> 16),
            static_cast<uint8_t>(id >> 24),
            static_cast<uint8_t>(slot),
            static_cast<uint8_t>(slot >> 8)};
}

// The first list is taken by value and extended, so the caller's list is unchanged and calls can
// be nested.
std::vector<uint8_t> BagJoin(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(InventoryDialogTest, ADropOnTheBagCombinesWhatFitsSwapsWithAFullStackAndSendsNothingOntoItsOwnSlot)
{
    struct Case
    {
        const char* name;
        STItemInfo dragged;
        // Also the mark for cases where nothing is put at the target before the drop.
        STItemInfo there; // item id -1: the target slot stays empty
        int32_t target;   // page position
        bool handled;
        uint8_t sub; // 0: nothing sent
        std::vector<uint8_t> fields;
    };
    // The combine carries the room left, 20 - 18 = 2, as a 16-bit count after the two positions. A
    // swap and a move share sub 2, and the target position names the dragged item even when that
    // slot is empty. The costume lands in slot 1 of kind 4, not at place 7, because it occupies
    // slot 0 itself.
    const Case kCases[] = {
        {"7 onto 18 of 20 combines 2", BagRecord(kDialogPotion, 7), BagRecord(kDialogPotion, 18, 501), 10, true, 3,
         BagJoin(BagJoin(BagPos(2, kDialogPotion, 0), BagPos(2, kDialogPotion, 10)), {2, 0})},
        {"onto a full stack swaps", BagRecord(kDialogPotion, 7), BagRecord(kDialogPotion, 20, 501), 10, true, 2,
         BagJoin(BagPos(2, kDialogPotion, 0), BagPos(2, kDialogPotion, 10))},
        {"a sword onto a sword swaps", BagRecord(kDialogSword, 1), BagRecord(kDialogSword, 1, 501), 10, true, 2,
         BagJoin(BagPos(2, kDialogSword, 0), BagPos(2, kDialogSword, 10))},
        {"onto an empty slot moves", BagRecord(kDialogPotion, 7), BagRecord(-1, 0), 5, true, 2,
         BagJoin(BagPos(2, kDialogPotion, 0), BagPos(2, kDialogPotion, 5))},
        {"onto its own slot", BagRecord(kDialogPotion, 7), BagRecord(-1, 0), 0, false, 0, {}},
        {"a costume goes to its tab's first empty slot", BagRecord(kBagCostume, 1), BagRecord(-1, 0), 7, true, 2,
         BagJoin(BagPos(4, kBagCostume, 0), BagPos(4, kBagCostume, 1))},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Without this the stack put at place 10 by one case would still lie there in the next,
        // and the costume case could find other slots taken.
        for (const int32_t kind : {2, 4})
            inventory->ClearKind(kind);
        // The costume starts in its own tab, yet the drop names a place on the page shown. The
        // others start in kind 2, the tab of the target.
        const int32_t sourceKind = c.dragged.itemId == kBagCostume ? 4 : 2;
        VUserInterfaceItem* source = Put(sourceKind, 0, c.dragged);
        if (c.there.itemId != -1) Put(2, c.target, c.there);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(inventory->DropItem(source, c.target), c.handled);
        // Read in the silent case too, where an empty list is the expected result.
        const auto sent = Sent();
        if (c.sub == 0)
        {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 8);
        EXPECT_EQ(sent[0].Sub(), c.sub);
        EXPECT_EQ(sent[0].Fields(), c.fields);
    }
}

TEST_F(InventoryDialogTest, AnItemOfNoInventoryTabAndASplitWithoutRoomAreRefusedInTheChat)
{
    // The item is written straight into the bag; the drop then looks up its classification, whose
    // tab value 1 leads to no inventory kind, and refuses.
    VUserInterfaceItem* odd = Put(2, 0, BagRecord(kBagNoTabItem, 1));
    EXPECT_FALSE(inventory->DropItem(odd, 3));
    EXPECT_EQ(ChatLinesWith(u"Not for the bag."), 1u) << "text 52042";

    // A split from bank tab 18 lands in the cash tab, which is not shown: no stack of the item and no empty slot.
    const ItemSlotArray* cash = inventory->GetSlotArray(13);
    for (int32_t slot = 0; slot < cash->GetSize(); ++slot)
        Put(13, slot, BagRecord(kDialogSword, 1, 600 + slot));
    // A local item that stands in no inventory slot, as one dragged from the bank would. The check
    // at the end covers both refusals: neither sends anything.
    VUserInterfaceItem banked;
    banked.Init(2, 0, 0, BagRecord(kDialogPotion, 9), 18, false);
    EXPECT_FALSE(inventory->DropDivideItem(&banked, 4, 3));
    EXPECT_EQ(ChatLinesWith(u"No room."), 1u) << "text 52010";
    EXPECT_TRUE(Sent().empty());
}

// DeleteItem only opens the question; the request goes out from the answer. A kept item is turned
// down before that, with a chat line and a false result.
TEST_F(InventoryDialogTest, AConfirmedDiscardSendsTheBreakOfWhatTheBoxAskedAboutAndAKeptItemIsRefused)
{
    // Server id 777 is 0x0309, so the request holds 09 03 and six zero bytes for it, followed by
    // the count 6 in four bytes. The slot takes two bytes.
    Put(2, 4, BagRecord(kDialogPotion, 6, 777));
    ASSERT_TRUE(inventory->DeleteItem(4, false));
    EXPECT_EQ(box->GetCurrentBoxId(), 51);
    EXPECT_TRUE(Sent().empty()) << "nothing before the answer";
    box->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 5);
    // kind, slot, server id, count
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{2, 4, 0, 0x09, 3, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0}));

    Put(2, 5, BagRecord(kBagKeptItem, 1, 778));
    EXPECT_FALSE(inventory->DeleteItem(5, false));
    EXPECT_EQ(ChatLinesWith(u"Cannot discard."), 1u) << "text 52028";
}

// Box 18050 needs both a period on the item's row and a limit date on the record; with one of them
// missing the plain box 51 is used.
TEST_F(InventoryDialogTest, TheDiscardBoxNamesThePeriodOnlyOfAnItemWithAPeriodAndALimitDate)
{
    const struct
    {
        const char* name;
        int32_t itemId;
        int64_t expireTime;
        int32_t box;
    } cases[] = {
        {"a period item with its limit date", kBagTimedPass, 1900000000, 18050},
        {"a period item without a limit date", kBagTimedPass, 0, 51},
        {"an item exempt from the gauges, with a limit date", kBagFreeTonic, 1900000000, 51},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        STItemInfo item = BagRecord(c.itemId, 1, 790);
        item.expireTime = c.expireTime;
        Put(2, 6, item);
        ASSERT_TRUE(inventory->DeleteItem(6, false));
        EXPECT_EQ(box->GetCurrentBoxId(), c.box);
        // Declining closes the box without a request, and clearing slot 6 lets the next case use
        // it afresh. The single check after the loop therefore covers all three cases.
        box->AnswerCurrent(false);
        inventory->ClearSlot(2, 6, false);
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(InventoryDialogTest, RepliesBeyondTheArraysLogAndChangeNothing)
{
    Testing::LogCapture& log = CaptureLog();
    // The size is read from the array, so the first index tried is exactly one past the last slot
    // whatever the bag's length.
    const int32_t size = inventory->GetSlotArray(2)->GetSize();
    EXPECT_FALSE(inventory->AddItem(2, size, BagRecord(kDialogPotion, 1), false));
    EXPECT_TRUE(log.Contains("AddItem - Invalid Slot Pos " + std::to_string(size) + " / " + std::to_string(size)));
    EXPECT_FALSE(inventory->UpdateSlotItem(2, size + 5, BagRecord(kDialogPotion, 1)));
    EXPECT_FALSE(inventory->UpdateSlotItem(2, -1, BagRecord(kDialogPotion, 1)));
    EXPECT_FALSE(inventory->UpdateSlotItem(7, 0, BagRecord(kDialogPotion, 1))) << "kind 7 is no inventory tab";
    // A refused update must neither lengthen the array nor leave a potion in some other slot.
    EXPECT_EQ(inventory->GetSlotArray(2)->GetSize(), size);
    EXPECT_EQ(inventory->GetItemCount(kDialogPotion), 0);
}

// An item is counted in its own tab only: a costume in the costume tab counts, a copy of the potion that stands in
// the costume tab does not, and an item without a row or with no inventory tab counts none.
TEST_F(InventoryDialogTest, AnItemsCountIsTakenOverItsOwnTabOnly)
{
    // The potion lies in two tabs, 3 and 5 pieces, and 3 is the right count, not 8. Item 99999 has
    // four pieces in the bag but no row, so no tab can be named for it and its count is 0.
    Put(2, 0, BagRecord(kDialogPotion, 3));
    Put(4, 0, BagRecord(kDialogPotion, 5));
    Put(4, 1, BagRecord(kBagCostume, 1));
    Put(2, 1, BagRecord(kBagNoTabItem, 2));
    Put(2, 2, BagRecord(99999, 4));
    const struct
    {
        int32_t itemId;
        int32_t count;
    } cases[] = {{kDialogPotion, 3}, {kBagCostume, 1}, {kBagNoTabItem, 0}, {99999, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(inventory->GetItemCount(c.itemId), c.count) << c.itemId;
}

// The number asked for starts at 1. With slots 0 and 2 taken, the first empty slot is 1, the
// second 3 and the third 4.
TEST_F(InventoryDialogTest, TheNthEmptySlotIsCountedFromTheFirstAndOtherKindsHaveNone)
{
    Put(2, 0, BagRecord(kDialogSword, 1));
    Put(2, 2, BagRecord(kDialogSword, 1, 501));
    // Empty: 1, 3, 4, ...
    EXPECT_EQ(inventory->FindEmptySlot(2, 1), 1);
    EXPECT_EQ(inventory->FindEmptySlot(2, 3), 4) << "the third empty slot, not the first";
    EXPECT_EQ(inventory->FindEmptySlot(7, 1), -1) << "no inventory tab of kind 7";
    EXPECT_EQ(inventory->FindStackSlot(7, kDialogPotion, 1), -1);
    const ItemSlotArray* bag = inventory->GetSlotArray(2);
    // Slots 0 and 2 are simply overwritten, which leaves no gap in the tab.
    for (int32_t slot = 0; slot < bag->GetSize(); ++slot)
        Put(2, slot, BagRecord(kDialogSword, 1, 600 + slot));
    EXPECT_EQ(inventory->FindEmptySlot(2, 1), -1) << "a full tab";
}

TEST_F(InventoryDialogTest, TheTabValueOfAnItemsClassificationNamesItsInventoryKind)
{
    // Value 1 belongs to classifications without a tab and 9 is unknown; both give -1, which a
    // caller must check before using it as a kind. The function is static and needs no open
    // dialog.
    const std::pair<int32_t, int32_t> kCases[] = {{0, 2}, {2, 4}, {13, 13}, {1, -1}, {9, -1}};
    for (const auto& [tab, kind] : kCases)
        EXPECT_EQ(InventoryDialog_cl::KindOfTabValue(tab), kind) << "tab " << tab;
}

// The sale gathers its items from the selected flag on the cells, not from a list the caller
// passes, so the test marks cells by hand.
TEST_F(InventoryDialogTest, ASaleOfTheSelectedItemsAsksWithTheirTotalAndSendsTheirPositions)
{
    ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    ASSERT_NE(shop, nullptr);
    shop->Open(nullptr);
    // A stack with condition 2 is sold like the others: its slot 1 appears in the request below.
    STItemInfo destroyed = BagRecord(kDialogPotion, 5, 801);
    destroyed.condition = 2;
    for (auto [slot, item] : {std::pair{1, destroyed}, std::pair{3, BagRecord(kDialogSword, 1, 802)}})
    {
        VUserInterfaceItem* cell = Put(2, slot, item);
        // The flag is added to those already set; assigning it alone would wipe the cell's other
        // flags.
        cell->SetItemFlags(cell->GetItemFlags() | VUserInterfaceItem::kItemSelected);
    }
    EXPECT_TRUE(inventory->ConfirmSellSelected(31, 0));
    EXPECT_EQ(box->GetCurrentBoxId(), 302) << "nothing valuable among them";
    box->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 9);
    // Unlike BagPos, a position here has no item id: it is the kind and a 16-bit slot, so slots 1
    // and 3 become 2,1,0 and 2,3,0. The byte before them is their number.
    EXPECT_EQ(sent[0].Sub(), 2);
    // npc id, an ordinary merchant, two positions
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{31, 0, 0, 0, 0, 2, 2, 1, 0, 2, 3, 0}));

    // A selected item of grade 3 changes the question from box 302 to box 303.
    VUserInterfaceItem* valuable = Put(2, 6, BagRecord(kBagGradeThree, 1, 803));
    valuable->SetItemFlags(valuable->GetItemFlags() | VUserInterfaceItem::kItemSelected);
    EXPECT_TRUE(inventory->HasSelectedOfGrade(3));
    EXPECT_TRUE(inventory->ConfirmSellSelected(31, 0));
    EXPECT_EQ(box->GetCurrentBoxId(), 303);
    box->AnswerCurrent(false);
    EXPECT_TRUE(Sent().empty()) << "the second button sends nothing";

    inventory->ClearSelectionMarks();
    EXPECT_FALSE(inventory->ConfirmSellSelected(31, 0)) << "nothing selected: the shop leaves its mode";
    shop->Close();
}

// A refresh is spread over frames: the flag starts it and each Update handles a batch until
// IsRefreshPending turns false. The test measures how many marks a single frame sends.
TEST_F(InventoryDialogTest, ThePageRefreshSendsAtMostTenSlotsAFrameWithTheirCompareMarks)
{
    for (int32_t slot = 0; slot < InventoryDialog_cl::kSlotsPerPage; ++slot)
    {
        STItemInfo weapon = BagRecord(kBagWeapon, 1, 900 + slot);
        // An attack value gives the comparison something to weigh. With nothing worn, any positive
        // value ranks as better, which is mark 2.
        weapon.attack = 100;
        Put(2, slot, weapon);
    }
    ASSERT_EQ(Open(), inventory);
    ASSERT_TRUE(inventory->GetVisible());
    inventory->SetRefreshFlag(true);
    // The container keeps its record of calls from frame to frame, so this total only grows and
    // the share of one frame is the difference between two readings.
    const auto marks = [this]
    {
        size_t count = 0;
        for (const auto& call : Container()->InvocationsOn("IconManager"))
            count += call.function == "SetSlotCompareMark";
        return count;
    };
    int32_t frames = 0;
    // The limit of 20 frames ends the loop even if the refresh never finishes; the check after it
    // then fails instead of the test hanging.
    for (size_t before = marks(); inventory->IsRefreshPending() && frames < 20; ++frames, before = marks())
    {
        inventory->Update(0.0f);
        EXPECT_LE(marks() - before, static_cast<size_t>(InventoryDialog_cl::kRefreshSlotsPerFrame));
    }
    EXPECT_FALSE(inventory->IsRefreshPending());
    // Ten a frame gives four full batches and a fifth with the remaining eight.
    EXPECT_GE(frames, 5) << "48 slots take several frames";
    // Slot 47 is the last of the first page, so its mark shows that the refresh got to the end of
    // the page.
    EXPECT_EQ(inventory->GetSlot(2, 47)->GetCompareMark(), 2) << "better than no worn weapon";
}

// Page 1 begins at slot 48, so slot 50 is place 50 - 48 = 2. Slot 10 gives 10 - 48 = -38, which as
// an unsigned 16-bit number is 65536 - 38 = 65498.
TEST_F(InventoryDialogTest, TheRepairAnimationNamesThePagePositionAsAnUnsigned16BitNumber)
{
    ASSERT_EQ(Open(), inventory);
    inventory->SetCurrentPage(1);
    inventory->ShowRepairOnSlot(50);
    EXPECT_EQ(LastCall("SetRepairAni"), (std::vector<std::string>{"2"}));
    inventory->ShowRepairOnSlot(10);
    EXPECT_EQ(LastCall("SetRepairAni"), (std::vector<std::string>{"65498"})) << "a slot of the page before";
}

TEST_F(InventoryDialogTest, AnItemsCoolDownReachesEveryUsableItemOfItsGroupButNotTheCostumeTab)
{
    // The same tonic is put in all three tabs, so group and use kind are equal and the tab alone
    // decides which slots cool down.
    Put(2, 0, BagRecord(kBagTonic, 3, 911));
    Put(13, 2, BagRecord(kBagTonic, 1, 912));
    Put(4, 1, BagRecord(kBagTonic, 1, 913));
    inventory->StartItemCoolTime(2, 0);
    EXPECT_GT(inventory->GetSlot(2, 0)->GetCoolLength(), 0.0f);
    EXPECT_GT(inventory->GetSlot(13, 2)->GetCoolLength(), 0.0f) << "the cash tab shares the group";
    EXPECT_EQ(inventory->GetSlot(4, 1)->GetCoolLength(), 0.0f) << "the costume tab is left alone";
}

// The count adds up pieces, not slots: 2 in the bag and 4 in the cash tab make 6, where the
// costume tab would raise it to 11. The flag of the slot search picks the tab tried first, kind 2
// for true and kind 13 for false, and a category nobody has gives null.
TEST_F(InventoryDialogTest, TheCategoryLookUpsSkipTheCostumeTabAndSearchTheTabsInTheOrderAsked)
{
    Put(2, 3, BagRecord(kBagWeapon, 2, 901));
    Put(4, 0, BagRecord(kBagWeapon, 5, 902));
    Put(13, 1, BagRecord(kBagWeapon, 4, 903));
    EXPECT_EQ(inventory->CountItemsOfCategory(11), 6) << "kinds 2 and 13, not 4";
    EXPECT_EQ(inventory->FindSlotOfCategory(11, true), inventory->GetSlot(2, 3));
    EXPECT_EQ(inventory->FindSlotOfCategory(11, false), inventory->GetSlot(13, 1));
    EXPECT_EQ(inventory->FindSlotOfCategory(52, true), nullptr);
}

// A confirmation acts on the items it asked about: a reply that changed one of their slots while the box was open
// (a line-up, a move, an item sold elsewhere) leaves the box's answer sending nothing.
TEST_F(InventoryDialogTest, ASaleDisassemblyOrDiscardSendsNothingWhenASlotItAskedAboutChangedMeanwhile)
{
    ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    ASSERT_NE(shop, nullptr);
    // Puts a sword in the slot and marks it selected. The sale and the disassembly go by the mark,
    // while the discard names slot 2 itself.
    const auto select = [this](int32_t slot, int64_t serverId)
    {
        VUserInterfaceItem* cell = Put(2, slot, BagRecord(kDialogSword, 1, serverId));
        cell->SetItemFlags(cell->GetItemFlags() | VUserInterfaceItem::kItemSelected);
    };
    const struct
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the dialog is
        // passed in.
        bool (*ask)(InventoryDialog_cl&);
    } cases[] = {
        {"a sale", [](InventoryDialog_cl& bag) { return bag.ConfirmSellSelected(31, 0); }},
        {"a disassembly", [](InventoryDialog_cl& bag) { return bag.ConfirmDisassembleSelected(31); }},
        {"a discard", [](InventoryDialog_cl& bag) { return bag.DeleteItem(2, false); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        shop->Open(nullptr);
        select(1, 601);
        select(2, 602);
        ASSERT_TRUE(c.ask(*inventory));
        ASSERT_NE(box->GetCurrentBoxId(), 0);
        // The new sword has the same item id and count as the old one; only the server id differs,
        // 699 instead of 602. A check by item id would let the request through. Slot 1 is
        // unchanged, yet the sale and the disassembly must not go out for it alone.
        Put(2, 2, BagRecord(kDialogSword, 1, 699));
        box->AnswerCurrent(true);
        EXPECT_TRUE(Sent().empty()) << "slot 2 holds another sword now";
        // The next case selects slots 1 and 2 again and must not find the leftovers of this one.
        inventory->ClearKind(2);
        shop->Close();
    }
}
// The cool-down group is shared by the usable items as their use kind names them (11 and 112), not their main kind.
TEST_F(InventoryDialogTest, AnItemsCoolDownGoesByTheUseKindOfTheOtherItemsOfItsGroup)
{
    // All three items belong to group 3, so the use kind is the one thing that can keep the second
    // from cooling down.
    Put(2, 0, BagRecord(kBagTonic, 3, 921));
    Put(2, 1, BagRecord(kBagMainKindOnly, 1, 922));
    Put(2, 2, BagRecord(kBagScroll, 1, 923));
    inventory->StartItemCoolTime(2, 0);
    EXPECT_EQ(inventory->GetSlot(2, 1)->GetCoolLength(), 0.0f) << "main kind 11, use kind 0";
    EXPECT_GT(inventory->GetSlot(2, 2)->GetCoolLength(), 0.0f) << "use kind 112";
}

// The merchant flag chooses both the price and the currency text: 3 x 10 = 30 gold for 0, and 3 x
// 4 = 12 coins for 1. It must reach the server as well, so the request is read after the box is
// accepted.
TEST_F(InventoryDialogTest, ASaleAtASpecialMerchantCountsTheSecondPriceAndTheRequestSaysSo)
{
    // The worth is formatted first and then put into the question of box 302, giving "Sell for 30
    // gold?". All of these texts have to be in place before Load().
    uiStrings[391] = u"{0} gold";
    uiStrings[397] = u"{0} coins";
    popups[302].messageTextId = 30200;
    uiStrings[30200] = u"Sell for {0}?";
    uiText.Load();
    ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    ASSERT_NE(shop, nullptr);
    const struct
    {
        uint8_t special;
        const char* worth;
    } cases[] = {{0, "30 gold"}, {1, "12 coins"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.special));
        shop->Open(nullptr);
        STItemInfo potions = BagRecord(kDialogPotion, 3, 951);
        VUserInterfaceItem* cell = Put(2, 0, potions);
        cell->SetItemFlags(cell->GetItemFlags() | VUserInterfaceItem::kItemSelected);
        ASSERT_TRUE(inventory->ConfirmSellSelected(31, c.special));
        bool shown = false;
        // The text is looked for in every argument of the last call, so the test does not depend
        // on its position among them.
        for (const std::string& arg : LastCall("OpenMessageBox"))
            shown = shown || arg.find(std::string("Sell for ") + c.worth) != std::string::npos;
        EXPECT_TRUE(shown) << "three potions at 10 a piece, or at the second price of 4";
        box->AnswerCurrent(true);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Fields()[4], c.special) << "the shop's flag after the NPC id";
        inventory->ClearKind(2);
        shop->Close();
    }
}

TEST_F(InventoryDialogTest, ASaleWorthMoreThanTwoBillionShowsItsWholeTotal)
{
    uiStrings[391] = u"{0} gold";
    popups[302].messageTextId = 30200;
    uiStrings[30200] = u"Sell for {0}?";
    uiText.Load();
    ShopDialog_cl* shop = FindDialog<ShopDialog_cl>();
    ASSERT_NE(shop, nullptr);
    shop->Open(nullptr);
    // The stack is allowed, as the row's limit is 9999 and 3000 fits the 16-bit count. It is the
    // product that passes the signed 32-bit limit, so the total must be computed and formatted in
    // a wider type.
    VUserInterfaceItem* cell = Put(2, 0, BagRecord(kBagTreasure, 3000, 931));
    cell->SetItemFlags(cell->GetItemFlags() | VUserInterfaceItem::kItemSelected);
    ASSERT_TRUE(inventory->ConfirmSellSelected(31, 0));
    bool shown = false;
    // All recorded calls are searched here, not just the last one.
    for (const auto& args : Calls("OpenMessageBox"))
        for (const std::string& arg : args)
            shown = shown || arg.find("3000000000") != std::string::npos;
    EXPECT_TRUE(shown) << "3000 x 1 000 000, not 2147483647";
    box->AnswerCurrent(false);
    shop->Close();
}

// Numbers from the movie are checked before they are used as an index. The external calls still
// return true, as they were handled; a refusal shows in the log and in the unchanged page and tab.
TEST_F(InventoryDialogTest, APlaceOrPageTheMovieNamesBeyondTheWindowAsksNothingOfTheServer)
{
    const VUserInterfaceItem* sword = Put(2, 0, BagRecord(kDialogSword, 1, 941));
    ASSERT_EQ(Open(), inventory);
    const Testing::LogCapture& log = CaptureLog();
    // Places run from 0 to 47, so 48 is the first one past the page.
    for (const int32_t place : {48, 500, -5})
    {
        SCOPED_TRACE(place);
        EXPECT_FALSE(inventory->DropItem(const_cast<VUserInterfaceItem*>(sword), place));
    }
    ASSERT_TRUE(Container()->CallExternal("InvenChangePage", {1, 9})) << "the bag has five pages";
    // A number this far down would overflow if it were lowered by more than one or multiplied by
    // the page size, so the range check has to come before the arithmetic.
    ASSERT_TRUE(Container()->CallExternal("InvenChangePage", {1, -2147483647}));
    ASSERT_TRUE(Container()->CallExternal("InvenChangeTab", {4}));
    EXPECT_EQ(inventory->GetCurrentPage(), 0);
    EXPECT_EQ(inventory->GetTabIndex(), 0);
    EXPECT_TRUE(Sent().empty());
    // Three places, two pages and one tab make six refusals. A line counts once even if it held
    // more than one of the phrases.
    size_t refused = 0;
    for (const std::string& line : log.Lines())
        refused += line.find("no place(") != std::string::npos || line.find("no page(") != std::string::npos ||
                   line.find("no tab(") != std::string::npos;
    EXPECT_EQ(refused, 6u) << "one line for each number refused";
}
TEST_F(InventoryDialogTest, ASplitLandsOnlyOnAPlaceOfThePageShown)
{
    VUserInterfaceItem* potions = Put(2, 0, BagRecord(kDialogPotion, 9, 942));
    ASSERT_EQ(Open(), inventory);
    // The page number in this call starts at 1, so 2 is the page with index 1, whose slots begin
    // at 48.
    ASSERT_TRUE(Container()->CallExternal("InvenChangePage", {1, 2}));
    const struct
    {
        int32_t place;
        bool sent;
    } cases[] = {{4, true}, {-1, false}, {48, false}, {60, false}, {-49, false}};
    // The place itself must be checked, not the slot computed from it. On this page -1 would give
    // 48 - 1 = 47 and 48 would give 96, both outside the page shown though 47 is a real slot of
    // the bag; -49 would give -1.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(inventory->DropDivideItem(potions, c.place, 3), c.sent);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent)
        {
            // The target is sent without an item id: kind 2, slot 52 in two bytes, then the 3
            // pieces split off, also in two bytes.
            EXPECT_EQ(sent[0].Fields(), BagJoin(BagPos(2, kDialogPotion, 0), {2, 52, 0, 3, 0}))
                << "the second page's place 4 is slot 52";
        }
    }
}

// The mark rates the bag's item against the worn one: 1 for equal, 2 for better, 3 for worse.
// Title and upgrade must enter the value on both sides, or a case below changes its mark.
TEST_F(InventoryDialogTest, TheCompareMarkCountsTheTitleAndTheUpgradeLevelOfTheItemAndOfTheWornOne)
{
    tb_Reinforce reinforce;
    reinforce.id = kBagReinforce;
    // The entries are indexed from 0, so level 2 reads entry 1, and the value is a percentage.
    reinforce.f75_84[1] = 20.0f;
    tables.ReplaceTable("tb_Reinforce", std::vector<tb_Reinforce>{reinforce});
    const auto weapon = [](int32_t attack, int32_t title, uint8_t level, int64_t serverId)
    {
        STItemInfo item = BagRecord(kBagWeapon, 1, serverId);
        item.attack = attack;
        item.titleValueId = title;
        item.upgradeLevel = level;
        return item;
    };
    auto* equipment = FindDialog<EquipmentDialog_cl>();
    ASSERT_NE(equipment, nullptr);
    // Attack 110 is the value to beat. The title gives 100 + 15 = 115 and level 2 gives 100 x 1.2
    // = 120, both better. In the last case the worn weapon counts 120 against 115; without its
    // level it would be 100 and the mark would turn to 2.
    const struct
    {
        const char* name;
        STItemInfo worn;
        STItemInfo bag;
        int32_t mark;
    } cases[] = {
        {"plain, lower", weapon(110, 0, 0, 951), weapon(100, 0, 0, 952), 3},
        {"its title adds 15", weapon(110, 0, 0, 951), weapon(100, kBagTitle, 0, 952), 2},
        {"its level 2 adds 20 %", weapon(110, 0, 0, 951), weapon(100, 0, 2, 952), 2},
        {"the same value", weapon(110, 0, 0, 951), weapon(110, 0, 0, 952), 1},
        {"the worn one's level counts too", weapon(100, 0, 2, 951), weapon(100, kBagTitle, 0, 952), 3},
    };
    ASSERT_EQ(Open(), inventory);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(equipment->UpdateSlotItem(EquipmentDialog_cl::kAbilityContainer, 0, c.worn));
        Put(2, 0, c.bag);
        // Changing the worn item or the slot is followed by a fresh refresh in each case, since
        // the marks are worked out there. Six frames suffice for a page of 48 at ten a frame.
        inventory->SetRefreshFlag(true);
        for (int32_t frame = 0; frame < 6 && inventory->IsRefreshPending(); ++frame)
            inventory->Update(0.0f);
        EXPECT_EQ(inventory->GetSlot(2, 0)->GetCompareMark(), c.mark);
    }
}

TEST_F(InventoryDialogTest, AnUpdateThatTakesCountersTellsTheChatOfTheLastAndKeepsTheUnsealCounters)
{
    // The last digit of the text id is written into the text, so a chat line tells which of the
    // three texts was used: 18063 ends in (3).
    for (const uint16_t id : {18061, 18062, 18063})
        uiStrings[id] = u"{0} lost {1} (" + std::u16string(1, static_cast<char16_t>(u'0' + id % 10)) + u")";
    uiText.Load();
    STItemInfo before = BagRecord(kDialogSword, 1, 961);
    before.upgradeCount = 5;
    before.restoreCount = 2;
    before.unsealCount = 3;
    Put(2, 50, before);
    // Two counters fall, the upgrade count by 1 and the unseal count by 2, while the restore count
    // stays at 2. One line is expected, with the 2 and text (3).
    STItemInfo after = before;
    after.upgradeCount = 4;
    after.unsealCount = 1;
    after.unsealState = 1;
    // The calls so far are counted first, because filling the slot may already have sent some.
    const size_t effects = CountCalls("SetSlotIconEffect");
    inventory->UpdateSlotRecord(2, 50, after);
    EXPECT_EQ(ChatLinesWith(u"Sword lost 2 (3)"), 1u) << "the unseal count, the last of those that went down";
    EXPECT_EQ(ChatLinesWith(u"(1)"), 0u);
    EXPECT_EQ(CountCalls("SetSlotIconEffect"), effects + 1);
    EXPECT_EQ(LastCall("SetSlotIconEffect"), (std::vector<std::string>{"0", "2", "1"})) << "its place on page 2";
    const STItemInfo& kept = inventory->GetSlot(2, 50)->GetItem();
    EXPECT_EQ(kept.upgradeCount, 4);
    EXPECT_EQ(kept.unsealCount, 1);
    EXPECT_EQ(kept.unsealState, 1);
    const size_t lines = ChatLinesWith(u"lost");
    // The loss is the difference between the record in the slot and the new one. The slot now
    // holds the same values, so the second update finds nothing to report.
    inventory->UpdateSlotRecord(2, 50, after);
    EXPECT_EQ(ChatLinesWith(u"lost"), lines) << "nothing lost the second time";
}
// Either obstacle opens box 18036 instead of sending. When neither applies, the request consists
// of the kind of the shown tab alone, which is 2 here.
TEST_F(InventoryDialogTest, TheSortButtonAsksTheServerToLineUpTheShownTabUnlessACursorActionOrAHeldItemForbidsIt)
{
    popups[18036].id = 18036;
    uiText.Load();
    VUserInterfaceItem* held = Put(2, 4, BagRecord(kDialogPotion, 3, 971));
    ASSERT_EQ(Open(), inventory);
    const struct
    {
        const char* name;
        int32_t cursor;
        uint8_t inUse;
        int32_t box;
        size_t sent;
    } cases[] = {
        {"a free tab", 0, 0, 0, 1},
        {"a cursor action runs", 3, 0, 18036, 0},
        {"an item of the tab is held", 0, 1, 18036, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cursor and mark are both set in each case, so the held item of one case or the cursor of
        // another does not carry over.
        UIManager::GetInstance().GetInputHandler().SetCursorType(c.cursor, true);
        held->SetInUseMark(c.inUse);
        ASSERT_TRUE(Container()->CallExternal("InvenRangeClick", {}));
        // Id 0 means that no box is open.
        EXPECT_EQ(box->GetCurrentBoxId(), c.box);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.sent);
        if (c.sent == 1)
        {
            EXPECT_EQ(sent[0].Main(), 8);
            EXPECT_EQ(sent[0].Sub(), 37);
            EXPECT_EQ(sent[0].Fields(), std::vector<uint8_t>{2});
        }
        // A box left open would still be the current one when the next case reads its id.
        if (c.box != 0) box->RemoveCurrentMessageBox();
    }
    // The input handler belongs to the UIManager singleton, which outlives this test, so the
    // cursor is put back for the tests that follow.
    UIManager::GetInstance().GetInputHandler().SetCursorType(0, true);
}

// After a move the tooltip under the pointer tells what the slot holds now: the dialog of the moved kind shows it
// again while the pointer stays over its slot, on the page shown (the hovered index is absolute), and not once the
// pointer has gone out.
TEST_F(InventoryDialogTest, AMoveShowsTheTooltipUnderThePointerAgainUntilThePointerGoesOut)
{
    // The slot is 3 + 48 = 51, on the second page. The movie reports only place 3, so the dialog
    // has to add the start of the page; with index 3 it would find an empty slot and no tooltip.
    constexpr int32_t kPagePosition = 3;
    const int32_t slot = kPagePosition + InventoryDialog_cl::kSlotsPerPage;
    Put(2, slot, BagRecord(kDialogSword, 1, 777));
    ASSERT_EQ(Open(), inventory);
    // Turns to the page of the slot first, because the place in onOverSlot is read against the
    // page shown.
    inventory->ShowTabOfSlot(2, slot);
    ToolTip_cl* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(Container()->CallExternal("onOverSlot", {VScaleformValue(InventoryDialog_cl::kDialogType),
                                                         VScaleformValue(kPagePosition)}));
    ASSERT_EQ(tooltip->GetShownServerId(), 777);
    struct
    {
        const char* name;
        bool pointerOut;
        int64_t shown;
    } cases[] = {{"the pointer stays over the slot", false, 777}, {"the pointer went out", true, 0}};
    // The order matters: the pointer is moved over the slot once, before the loop, and the second
    // case takes it away. Id 0 stands for no tooltip shown.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.pointerOut)
        {
            ASSERT_TRUE(Container()->CallExternal("onOutSlot", {VScaleformValue(InventoryDialog_cl::kDialogType),
                                                                VScaleformValue(kPagePosition)}));
        }
        // The tooltip is taken down first, so an id seen afterwards can only come from the refresh
        // and not from the earlier hover.
        tooltip->RemoveTooltip(false);
        tooltip->RefreshHoveredSlots(4, 2);
        EXPECT_EQ(tooltip->GetShownServerId(), c.shown);
    }
}
} // namespace
