// The equipment window on its shipped movie: the movie's slot indexes, which item fits which slot when dropped,
// what a double click and the right-click menu do with a worn item, the parts a costume covers, and what the
// model wears after the server's move answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ServerSlotCounts.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The six ids stand in for one item of each kind the tests need. The two swords share key 1, and
// the ring's key 141 is the one that fits two slots.
constexpr int32_t kWindowSword = 510001;      // key 1, the main weapon
constexpr int32_t kWindowSecondSword = 510002; // key 1
constexpr int32_t kWindowRing = 510003;        // key 141, ability slots 4 and 5
constexpr int32_t kWindowLongCoat = 510004;    // key 12, a costume that also covers the parts of keys 13 and 14
constexpr int32_t kWindowHat = 510005;         // key 11
constexpr int32_t kWindowGloves = 510006;      // key 17
// The last digits 2, 0 and 8 differ, and SetUp builds the chat texts from them. A new refusal id
// needs a last digit of its own, or two refusals would read the same.
constexpr uint16_t kWindowDoesNotFit = 52042, kWindowNoRoom = 52030, kWindowWeaponInMaze = 55018;

// The item's own id also serves as its classification id and script id, so one number joins the
// three tables. WindowRows has to add a row under that id to each of them.
tb_Item WindowItemRow(int32_t id)
{
    tb_Item row{};
    row.id = static_cast<uint32_t>(id);
    row.Item_Classify = static_cast<uint32_t>(id);
    row.Item_Script_ID = static_cast<uint32_t>(id);
    row.maxStack = 1;
    return row;
}

// The key goes into SlotType, the value that decides which worn slots accept the item. Key 1 gives
// use kind 1, and the other keys used here give 2.
tb_Item_Classify WindowItemKind(int32_t id, uint8_t key)
{
    tb_Item_Classify row{};
    row.id = static_cast<uint32_t>(id);
    row.SlotType = key;
    row.useKind = key == 1 ? 1 : 2; // a weapon or armour
    row.f13 = 7;
    return row;
}

Testing::CharacterTableRows WindowRows()
{
    Testing::CharacterTableRows rows;
    // The order of this list matters: the cover keys are written further down by position, not by
    // id.
    for (const auto& [id, key] : std::vector<std::pair<int32_t, uint8_t>>{
             {kWindowSword, 1}, {kWindowSecondSword, 1}, {kWindowRing, 141}, {kWindowLongCoat, 12}, {kWindowHat, 11}, {kWindowGloves, 17}})
    {
        rows.items.push_back(WindowItemRow(id));
        rows.classifications.push_back(WindowItemKind(id, key));
        tb_item_script script{};
        script.id = static_cast<uint32_t>(id);
        script.itemName = u"worn";
        rows.itemScripts.push_back(script);
    }
    // Position 3 is the fourth entry above, the long coat. An item inserted before it would pass
    // the cover keys 13 and 14 to a different script. With the coat worn in costume slot 1, these
    // two keys fill costume slots 2 and 3.
    rows.itemScripts[3].f8_12 = {13, 14, 0, 0, 0};
    return rows;
}

// The record starts zeroed, so fields a test does not set, such as the brooch sockets, have a
// known value. The server id is chosen by the caller, because two records of the same item are
// told apart by it.
STItemInfo WindowRecord(int32_t itemId, int64_t serverId)
{
    STItemInfo item = STItemInfo::Zeroed();
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = 1;
    return item;
}

// Joins the real equipment, inventory and chat dialogs of one panel with a socket whose other end
// the test reads. A test acts on the equipment window, then looks at the chat for a refusal or at
// the socket for a move request.
class EquipmentDialogWindowTest : public Testing::DialogFixture<EquipmentDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Each text ends in the last digit of its id: 52042 % 10 is 2, which gives "refused 2". A
        // test can thus tell from the last chat line which refusal was given.
        for (const uint16_t id : {kWindowDoesNotFit, kWindowNoRoom, kWindowWeaponInMaze})
            uiStrings[id] = u"refused " + std::u16string(1, static_cast<char16_t>(u'0' + id % 10));
        popups[29117].id = 29117;
        // The texts are loaded after the table is filled. Tests that change uiStrings later load
        // again for the same reason.
        uiText.Load();
        equipment = panel->Find<EquipmentDialog_cl>();
        inventory = panel->Find<InventoryDialog_cl>();
        chat = panel->Find<ChattingDialog_cl>();
        ASSERT_TRUE(equipment && inventory && chat);
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The maze flag and the matching phase live in singletons that outlast the fixture. Left
        // at 1, they would make a double click in the next test be refused.
        CPacketParser::GetInstance().SetInMaze(0);
        BattleArenaMatchState::GetInstance().SetMatchingPhase(0);
        equipment->ClearAll();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Puts one item into a bag slot and returns the slot, ready to be the source of a drop. The
    // server id is 7000 plus the slot, so slot 3 holds 7003 and no two bag slots share an id.
    VUserInterfaceItem* InBag(int32_t itemId, int32_t slot)
    {
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(inventory->SetItem(slot, WindowRecord(itemId, 7000 + slot)));
        return inventory->GetSlot(InventoryDialog_cl::kBagContainer, slot);
    }
    // Returns what has gone out since the previous call, so a test that loops over cases reads one
    // case's messages at a time. An empty result means that nothing was sent.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // The one move request sent: source kind, item, slot, then the destination's.
    static std::vector<int32_t> MoveFields(const Testing::PeerMessage& message)
    {
        Testing::PeerReader reader = message.Reader();
        std::vector<int32_t> fields;
        // Two passes read the two ends in the same layout, which gives six numbers: 0 to 2 are the
        // source and 3 to 5 the destination. The slot dropped on is therefore at position 5.
        for (int n = 0; n < 2; ++n)
        {
            fields.push_back(reader.U8());
            fields.push_back(static_cast<int32_t>(reader.U32()));
            // The slot is read as a signed number, so 65535 on the wire would show as -1 in a
            // failed comparison.
            fields.push_back(static_cast<int16_t>(reader.U16()));
        }
        return fields;
    }
    size_t ChatLines() const { return chat->GetLines().size(); }
    // An empty chat gives an empty text, since back() on an empty container is undefined. A
    // missing refusal then fails as a plain mismatch.
    std::u16string LastChatLine() const { return chat->GetLines().empty() ? u"" : chat->GetLines().back().text; }

    // Members are built in the order they are declared: the tables first, then the object manager,
    // then the player made inside it. The player's initializer uses objects, so it must stay below
    // that member.
    const Testing::CharacterTables tables{WindowRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    EquipmentDialog_cl* equipment = nullptr;
    InventoryDialog_cl* inventory = nullptr;
    ChattingDialog_cl* chat = nullptr;
};

TEST_F(EquipmentDialogWindowTest, TheMovieIndexesMapToTheGroupsAndSlotsAndBack)
{
    struct Case
    {
        int32_t index;
        bool valid;
        int32_t group;
        int32_t slot;
    };
    // Group 0 has indexes 0 to 19, group 2 has 20 to 32 and group 3 has 33 to 45. Inside group 0
    // the index is not simply the slot: 2 is slot 6, 6 is slot 2 and 9 is slot 5, while 10 and 19
    // map to themselves.
    const Case cases[] = {{0, true, 0, 0},   {2, true, 0, 6},   {6, true, 0, 2},   {9, true, 0, 5},
                          {10, true, 0, 10}, {19, true, 0, 19}, {20, true, 2, 0},  {32, true, 2, 12},
                          {33, true, 3, 0},  {45, true, 3, 12}, {46, false, 0, 0}, {-1, false, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        // -7 is no expected group or slot, so a call that returns true without writing its results
        // fails the case.
        int32_t group = -7;
        int32_t slot = -7;
        ASSERT_EQ(EquipmentDialog_cl::ScaleformIndexToSlot(c.index, group, slot), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(group, c.group);
        EXPECT_EQ(slot, c.slot);
        int32_t back = -1;
        ASSERT_TRUE(EquipmentDialog_cl::SlotToScaleformIndex(group, slot, back));
        EXPECT_EQ(back, c.index);
    }
    int32_t index = -1;
    EXPECT_FALSE(EquipmentDialog_cl::SlotToScaleformIndex(1, 0, index)) << "group 1 has no indexes";
    // Slot 12 is the last of group 2, at index 32. Counting on to slot 13 would give 20 + 13 = 33,
    // which already belongs to slot 0 of group 3.
    EXPECT_FALSE(EquipmentDialog_cl::SlotToScaleformIndex(2, 13, index));
}

TEST_F(EquipmentDialogWindowTest, TheModelSlotOfAWornPositionFollowsItsSelector)
{
    struct Case
    {
        uint8_t selector;
        uint8_t slot;
        uint8_t model;
    };
    // 255 is the answer for a position without a model slot. The numbering has a gap: with
    // selector 2, slot 9 gives 11 but slot 10 gives 14, so the model slot cannot be had by adding
    // one constant.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, 1}, Case{0, 2, 255}, Case{2, 0, 2}, Case{2, 9, 11},
                          Case{2, 10, 14}, Case{3, 12, 16}, Case{3, 13, 255}, Case{1, 0, 255}})
        EXPECT_EQ(CEquipItem::ItemSlotToEquipSlot(c.selector, c.slot), c.model)
            << int(c.selector) << "," << int(c.slot);
}

TEST_F(EquipmentDialogWindowTest, ADropFitsOnlyTheSlotsOfItsKeyAndIsAnsweredWith52042Elsewhere)
{
    struct Case
    {
        const char* name;
        int32_t itemId;
        int32_t movieIndex;
        bool sent;
        bool refusedInChat;
        int32_t slot;
    };
    // The ring rows go through the crossed indexes: 8 is slot 4, 9 is slot 5 and 2 is slot 6. The
    // hat's key fits the head of both the gear and the costume. A real slot that does not fit
    // answers in the chat, while index 46, which is no slot, is ignored without a word.
    const Case cases[] = {
        {"a ring on slot 4", kWindowRing, 8, true, false, 4},
        {"a ring on slot 5", kWindowRing, 9, true, false, 5},
        {"a ring on slot 6", kWindowRing, 2, false, true, 0},
        {"slot 19 takes no key", kWindowSword, 19, false, true, 0},
        {"index 46 is nothing", kWindowSword, 46, false, false, 0},
        {"the sword on its slot", kWindowSword, 0, true, false, 0},
        {"a hat on the gear's head", kWindowHat, 20, true, false, 0},
        {"a hat on the costume's head", kWindowHat, 33, true, false, 0},
        {"a hat on the gear's second part", kWindowHat, 21, false, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The chat keeps its lines from case to case, so the case compares against the count
        // before its own drop.
        const size_t lines = ChatLines();
        // The source is put into bag slot 3 anew for each case, and that 3 is what the request
        // must name as its source slot.
        VUserInterfaceItem* source = InBag(c.itemId, 3);
        EXPECT_EQ(equipment->DropItem(source, c.movieIndex), c.sent);
        const std::vector<Testing::PeerMessage> sent = Sent();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(ChatLines(), lines + (c.refusedInChat ? 1 : 0));
        if (c.refusedInChat)
        {
            EXPECT_EQ(LastChatLine(), u"refused 2");
        }
        if (!c.sent) continue;
        EXPECT_EQ(sent[0].Sub(), 2);
        const std::vector<int32_t> fields = MoveFields(sent[0]);
        EXPECT_EQ(fields[0], 2);
        EXPECT_EQ(fields[2], 3);
        // The request carries the slot within its group and not the movie index. A drop on index 8
        // arrives as 4, and drops on 20 and 33 both arrive as 0.
        EXPECT_EQ(fields[5], c.slot);
    }
}

TEST_F(EquipmentDialogWindowTest, AWornPartDoesNotMoveBetweenWornSlotsAndAnItemOnItsOwnSlotSendsNothing)
{
    // SetSlotItem takes the kind, which is not the group of the movie index. Kind 0 slot 0 is
    // drawn on index 20, kind 1 slot 0 on index 0, and kind 3 slot 0 on index 33.
    equipment->SetSlotItem(0, 0, WindowRecord(kWindowHat, 801));
    const size_t lines = ChatLines();
    EXPECT_FALSE(equipment->DropItem(equipment->GetItemSlot(0, 0), 33)) << "gear onto the costume's head";
    EXPECT_FALSE(equipment->DropItem(equipment->GetItemSlot(0, 0), 20)) << "onto its own slot";
    equipment->SetSlotItem(1, 0, WindowRecord(kWindowSword, 802));
    EXPECT_FALSE(equipment->DropItem(equipment->GetItemSlot(1, 0), 0)) << "the sword onto its own slot";
    // Unlike a bag item on a wrong slot, these three drops are refused without a chat line.
    EXPECT_EQ(ChatLines(), lines);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(EquipmentDialogWindowTest, ADoubleClickTakesTheItemOffIntoTheFirstFreeSlotOfItsTab)
{
    // The ring takes bag slot 0, so the first free slot is 1 and a search that did not skip used
    // slots would show.
    InBag(kWindowRing, 0);
    equipment->SetSlotItem(1, 0, WindowRecord(kWindowSword, 802));
    // The argument is a movie index. Index 0 is ability slot 0, where the sword was just put.
    ASSERT_TRUE(equipment->DoubleClickItem(0));
    const std::vector<Testing::PeerMessage> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // From kind 1, slot 0, to the bag's kind 2, slot 1. The sword's id is sent at both ends.
    EXPECT_EQ(MoveFields(sent[0]), (std::vector<int32_t>{1, kWindowSword, 0, 2, kWindowSword, 1}));
}

TEST_F(EquipmentDialogWindowTest, TheDoubleClickRefusalsComeInTheirOrder)
{
    equipment->SetSlotItem(1, 0, WindowRecord(kWindowSword, 802));
    // Every slot of the tab is filled, so the room check is bound to fail as soon as it is
    // reached.
    for (int32_t slot = 0; slot < Testing::kServerBagTabSlots; ++slot)
        InBag(kWindowRing, slot);
    // The arena check comes first and answers with a box and true, although the bag is full as
    // well. The two later refusals return false and write to the chat.
    BattleArenaMatchState::GetInstance().SetMatchingPhase(1);
    EXPECT_TRUE(equipment->DoubleClickItem(0));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 29117) << "arena matching, even with the bag full";
    GetMessageBox()->RemoveCurrentMessageBox();
    BattleArenaMatchState::GetInstance().SetMatchingPhase(0);
    EXPECT_FALSE(equipment->DoubleClickItem(0));
    EXPECT_EQ(LastChatLine(), u"refused 0") << "52030: no room";
    // One emptied slot lets the room check pass, so the refusal that follows comes from the maze
    // rule.
    inventory->SetItem(7, STItemInfo());
    CPacketParser::GetInstance().SetInMaze(1);
    EXPECT_FALSE(equipment->DoubleClickItem(0));
    EXPECT_EQ(LastChatLine(), u"refused 8") << "55018: the main weapon stays in a maze";
    EXPECT_TRUE(Sent().empty());
}

TEST_F(EquipmentDialogWindowTest, ACostumeShowsThePartsItCoversAndTakingItOffClearsExactlyThoseCopies)
{
    // The gloves' key is not among the coat's cover keys. They are here to show that the clearing
    // stops at the copies.
    equipment->SetSlotItem(3, 5, WindowRecord(kWindowGloves, 901));
    equipment->SetSlotItem(3, 1, WindowRecord(kWindowLongCoat, 902));
    // Cover keys 13 and 14 land on costume slots 2 and 3. The copies show the coat's item id but
    // are not main slots, which is how they are told from the slot that really holds it.
    for (const int32_t covered : {2, 3})
    {
        const VUserInterfaceItem* copy = equipment->GetItemSlot(3, covered);
        ASSERT_NE(copy, nullptr) << covered;
        EXPECT_FALSE(copy->IsMainSlot());
        EXPECT_EQ(copy->GetItem().itemId, kWindowLongCoat);
    }
    // A search by serial has to skip the copies, or a caller would act on a slot that does not
    // hold the item itself.
    EXPECT_EQ(equipment->FindItemSlotBySerial(902), equipment->GetItemSlot(3, 1)) << "the real slot";
    EXPECT_FALSE(equipment->IsItemEquipped(kWindowLongCoat) && !EquipmentDialog_cl::HoldsItem(*equipment->GetItemSlot(3, 1)));
    equipment->RemoveSlotItem(3, 1);
    // All visible positions are checked, so both a copy left behind and a lost neighbour would be
    // noticed. Slot 5 with the gloves is the one that stays filled.
    for (int32_t slot = 0; slot < EquipmentDialog_cl::kVisiblePositions; ++slot)
        EXPECT_EQ(equipment->GetItemSlot(3, slot) != nullptr, slot == 5) << slot;
}

TEST_F(EquipmentDialogWindowTest, AMoveAnswerThatTakesACoveringCostumeOffClearsItsCopiesAtTheEnd)
{
    equipment->SetSlotItem(3, 1, WindowRecord(kWindowLongCoat, 902));
    // Starts the answer with no cover changes waiting, so what is applied at the end comes from
    // the move below.
    equipment->ClearPendingCoverChanges();
    STItemInfo out;
    // The worn record is handed out through the last argument, while the covered slots stay as
    // they are. They change in ApplyPendingCoverChanges, once both ends of the move have been
    // handled.
    equipment->TakeMovedItem(3, 1, nullptr, out);
    EXPECT_EQ(out.itemId, kWindowLongCoat);
    EXPECT_NE(equipment->GetItemSlot(3, 2), nullptr) << "the copies wait for the end of the answer";
    equipment->ApplyPendingCoverChanges();
    EXPECT_EQ(equipment->GetItemSlot(3, 2), nullptr);
    EXPECT_EQ(equipment->GetItemSlot(3, 3), nullptr);
    equipment->ClearPendingCoverChanges();
    // The way back uses the same steps: clear what is pending, put the item in, then apply. The
    // copies appear with the last step.
    equipment->PutMovedItem(3, 1, WindowRecord(kWindowLongCoat, 903));
    equipment->ApplyPendingCoverChanges();
    EXPECT_NE(equipment->GetItemSlot(3, 3), nullptr) << "put on again, it covers again";
}

TEST_F(EquipmentDialogWindowTest, TheRightMenuShowsUnequipDisabledWithoutRoomAndHidesItForACoverCopy)
{
    ASSERT_NE(Open(), nullptr);
    equipment->SetSlotItem(3, 1, WindowRecord(kWindowLongCoat, 902));
    // Index 34 is costume slot 1, the coat's own slot, and index 35 is slot 2, where one of its
    // copies is shown.
    ASSERT_TRUE(equipment->OpenRightMenu(34));
    std::vector<std::string> menu = LastCall("RightMenuOpen");
    ASSERT_EQ(menu.size(), 6u) << "the brooch and unequip entries: labels, numbers, states";
    // The first two values are the labels and are skipped. Then come the entry numbers 0 and 2,
    // and after them the two states in the same order.
    EXPECT_EQ(std::vector<std::string>(menu.begin() + 2, menu.end()),
              (std::vector<std::string>{"0", "2", "false", "true"}))
        << "no brooch socket opened: the brooch entry is disabled";
    // A costume goes back to the bag's costume container, so that is the tab to fill. A full
    // ordinary tab would not disable the entry for the coat.
    for (int32_t slot = 0; slot < Testing::kServerBagTabSlots; ++slot)
        inventory->UpdateSlotItem(InventoryDialog_cl::kCostumeContainer, slot, WindowRecord(kWindowHat, 8000 + slot));
    ASSERT_TRUE(equipment->OpenRightMenu(34));
    menu = LastCall("RightMenuOpen");
    ASSERT_EQ(menu.size(), 6u);
    EXPECT_EQ(menu[3], "2");
    EXPECT_EQ(menu[5], "false") << "unequip shown disabled without room";
    const size_t calls = CountCalls("RightMenuOpen");
    // The call still returns true, so the unchanged number of movie calls is what shows that no
    // menu was opened.
    EXPECT_TRUE(equipment->OpenRightMenu(35)) << "a cover copy shows no entry: neither brooch nor unequip";
    EXPECT_EQ(CountCalls("RightMenuOpen"), calls);
}

TEST_F(EquipmentDialogWindowTest, AWornItemIsDrawnOnTheCellOfItsMovieIndexAndKeepsItsSlotNumber)
{
    struct Case
    {
        const char* name;
        int32_t kind;
        int32_t slot;
        int32_t itemId;
        int32_t movieIndex;
    };
    const Case cases[] = {{"ability slot 6 is index 2", 1, 6, kWindowRing, 2},
                          {"ability slot 2 is index 6", 1, 2, kWindowRing, 6},
                          {"shape slot 0 is index 20", 0, 0, kWindowHat, 20},
                          {"costume slot 1 is index 34", 3, 1, kWindowLongCoat, 34}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The serial is the same in all cases, and the slot is emptied at the end of each one, so
        // a single worn record exists at a time.
        equipment->SetSlotItem(c.kind, c.slot, WindowRecord(c.itemId, 904));
        const VUserInterfaceItem* cell = equipment->GetItemSlot(c.kind, c.slot);
        ASSERT_NE(cell, nullptr);
        // Two numbers live in one cell: the movie index says where it is drawn, and the container
        // slot says what a request names. For ability slot 6 they are 2 and 6, and mixing them up
        // would move the wrong item.
        EXPECT_EQ(cell->GetSlotIndex(), c.movieIndex) << "the cell it is drawn on";
        EXPECT_EQ(cell->GetContainerSlot(), c.slot) << "the slot the requests name";
        equipment->RemoveSlotItem(c.kind, c.slot);
    }
}

TEST_F(EquipmentDialogWindowTest, TheWornSlotsShowWhatThePanelsSlotModeAllowsExceptTheSaleMode)
{
    ASSERT_NE(Open(), nullptr);
    equipment->SetSlotItem(1, 0, WindowRecord(kWindowSword, 905));
    const struct
    {
        int32_t mode;
        int32_t limit;
    } cases[] = {{1, VUserInterfaceSlot::kLimitNotTarget}, // an upgrade wants a reinforce row the sword lacks
                 {8, VUserInterfaceSlot::kLimitNone},      // the sale mode marks no worn item
                 {0, VUserInterfaceSlot::kLimitNone}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        panel->SetSlotMode(c.mode);
        // The marks are worked out again after the mode changes, and the limit read below is the
        // result of this call.
        equipment->RefreshSlotStates();
        EXPECT_EQ(equipment->GetItemSlot(1, 0)->GetLimitType(), c.limit);
    }
    panel->SetSlotMode(0);
}

TEST_F(EquipmentDialogWindowTest, TheBroochEntryCountsEverySocketTheItemHasLockedOrOpen)
{
    ASSERT_NE(Open(), nullptr);
    STItemInfo coat = WindowRecord(kWindowLongCoat, 903);
    // The other menu test wears the same coat with its sockets zeroed and gets "false" for the
    // brooch entry. The two 2s in this text are what turn it to "true".
    coat.broochSockets = "000220000000000";
    equipment->SetSlotItem(3, 1, coat);
    ASSERT_TRUE(equipment->OpenRightMenu(34));
    const std::vector<std::string> menu = LastCall("RightMenuOpen");
    ASSERT_EQ(menu.size(), 6u);
    EXPECT_EQ(menu[2], "0");
    EXPECT_EQ(menu[4], "true") << "two locked sockets of row 2 offer the brooch window";
}

TEST_F(EquipmentDialogWindowTest, TheWindowTakesItsTextsWhenItsMovieLoadsAndOpensOnItsFirstTab)
{
    // The text is set and loaded before Open, because the window hands its texts to the movie
    // while the movie loads.
    uiStrings[105] = u"Equipment";
    uiText.Load();
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(equipment->IsOpen());
    EXPECT_GE(CountCalls("SetEquipText"), 1u);
    EXPECT_EQ(LastCall("setEquipSelectTab"), std::vector<std::string>{"1"});
    EXPECT_EQ(equipment->GetEquipSelectTab(), 1);
}

// A menu label missing from the texts would end the first opening before the rest of it; it is an empty label.
TEST_F(EquipmentDialogWindowTest, AMissingMenuLabelLeavesAnEmptyLabelAndTheFirstOpeningGoesOn)
{
    // Text 414 is given and 419 is left out, so one label is found and the label before it is not.
    uiStrings[414] = u"Socket";
    uiText.Load();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(equipment->GetMenuLabels()[0], u"") << "text 419 is missing";
    EXPECT_EQ(equipment->GetMenuLabels()[1], u"Socket");
    // The tooltip and the selected tab are set later in the first opening, so they show that it
    // ran on past the missing label.
    EXPECT_NE(equipment->GetToolTip(), nullptr);
    EXPECT_EQ(equipment->GetEquipSelectTab(), 1);
}
} // namespace
