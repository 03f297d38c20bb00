// The room's cube inventory over the shipped "myroominven" movie: its empty-slot finder, its pages, a line-up that
// keeps every item, the drop's move or combine, the discard that checks the slot again when the player confirms,
// an item that stays in the cube, and the purchase of the next line with its locked lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
using CubeTexts = std::vector<std::string>;
// Builds a small set of item, classify, furniture and script rows and drives the cube window with
// them: by direct calls, by the external calls its movie makes, and by drops from the inventory
// window. What happened is read from the messages at the peer, the calls recorded on the movie's
// clips and the current message box. The basic fixture leaves the window closed, so a test can
// fill slots first and open it afterwards. The equipment fixture builds on it, places a ceiling in
// a room layer and opens the window. The expected numbers follow from 12 slots to a line and four
// lines, 48 slots, to a page.
constexpr uint32_t kCubeStone = 8101;   // stacks up to 20
constexpr uint32_t kCubeLamp = 8102;    // one at a time
constexpr uint32_t kCubeKeepsake = 8103; // classify kind 27: stays in the cube
constexpr uint32_t kCubeTonic = 8104;    // cools down for 5 s after use
// Room pieces the room holds once: a ceiling (furniture category 4) and a wallpaper (category 3).
constexpr uint32_t kCubeCeiling = 8201;
constexpr uint32_t kCubeWallpaper = 8202;
// Wider than 32 bits on purpose: cut to 32 bits it would read 7, and the serial checks would fail.
constexpr int64_t kPlacedCeiling = 0x100000007;

// One id links the item, its script and its furniture row. The classify row is borrowed from the
// lamp, so the pieces need none of their own.
tb_Item RoomPieceItem(uint32_t id)
{
    tb_Item row{};
    row.id = id;
    row.Item_Classify = kCubeLamp;
    row.Item_Script_ID = id;
    row.furnitureId = id;
    row.maxStack = 1;
    row.grade = 2;
    return row;
}

tb_Myroom_Furniture RoomPiece(uint32_t id, uint32_t category)
{
    tb_Myroom_Furniture row{};
    row.id = id;
    row.category = category;
    row.footprintWidth = 1;
    row.footprintDepth = 1;
    return row;
}

tb_item_script RoomPieceScript(uint32_t id, const char16_t* icon)
{
    tb_item_script row{};
    row.id = id;
    row.iconName = icon;
    return row;
}

// The item points at a classify row with its own id, so CubeRows has to add one for each item
// built here unless it sets another classify id, as it does for the tonic.
tb_Item CubeItem(uint32_t id, uint16_t maxStack)
{
    tb_Item row{};
    row.id = id;
    row.Item_Classify = id;
    row.maxStack = maxStack;
    return row;
}

tb_Item_Classify CubeClassify(uint32_t id, uint8_t kind)
{
    tb_Item_Classify row{};
    row.id = id;
    row.kind = kind;
    // The same 11 is expected as the cube's kind in the move, discard and purchase messages and in
    // the tooltip's moved item.
    row.inventoryKind = 11;
    return row;
}

Testing::CharacterTableRows CubeRows()
{
    Testing::CharacterTableRows rows;
    tb_Item tonic = CubeItem(kCubeTonic, 1);
    tonic.Item_Classify = kCubeLamp;
    tonic.coolTimeMs = 5000;
    rows.items = {CubeItem(kCubeStone, 20), CubeItem(kCubeLamp, 1), CubeItem(kCubeKeepsake, 1), tonic,
                  RoomPieceItem(kCubeCeiling), RoomPieceItem(kCubeWallpaper)};
    rows.classifications = {CubeClassify(kCubeStone, 1), CubeClassify(kCubeLamp, 1), CubeClassify(kCubeKeepsake, 27)};
    rows.furniture = {RoomPiece(kCubeCeiling, 4), RoomPiece(kCubeWallpaper, 3)};
    rows.itemScripts = {RoomPieceScript(kCubeCeiling, u"ceiling"), RoomPieceScript(kCubeWallpaper, u"wallpaper")};
    return rows;
}

// The server id tells two items of the same kind apart. Tests that swap or discard items rely on
// giving each its own.
STItemInfo CubeRecord(uint32_t itemId, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = static_cast<int32_t>(itemId);
    item.serverId = serverId;
    item.count = count;
    return item;
}

// Member order matters: the tables are built before the player, and the object manager before the
// player reference that is made from it. After TearDown that reference must not be used, because
// the player has been destroyed.
class CubeInventoryDialogTest : public Testing::DialogFixture<CubeInventoryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Each popup needs a row and a text under its own id before the texts are loaded, so that
        // the tests can recognise the open box by that id.
        for (const uint16_t popup : {CubeInventoryDialog_cl::kDiscardPopup, CubeInventoryDialog_cl::kLevelTooLowPopup})
        {
            popups[popup].id = popup;
            popups[popup].messageTextId = popup;
            uiStrings[popup] = u"sure?";
        }
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        // Dialog fetches the window without opening it, unlike Open, which the tests call when
        // they need the movie.
        cube = Dialog();
        ASSERT_NE(cube, nullptr);
    }
    void TearDown() override
    {
        // The objects and the player go before the base fixture takes down the UI.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // Gives the arguments of the latest call on the cube's own clip, or a placeholder that fails a
    // comparison readably when there was none.
    CubeTexts Last(const std::string& function) const
    {
        const auto calls = Calls(CubeInventoryDialog_cl::kRootClip, function);
        return calls.empty() ? CubeTexts{"(not called)"} : calls.back();
    }

    const Testing::CharacterTables tables{CubeRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CubeInventoryDialog_cl* cube = nullptr;
};

TEST_F(CubeInventoryDialogTest, TheSecondEmptySlotIsFoundAndAThirdPageExistsOnlyWithNinetySevenSlots)
{
    // Slots 3, 7 and 9 stay empty. FindEmptySlot counts from 1, so asking for 2 gives slot 7 and
    // for 3 gives slot 9. With 12 open slots there is no fourth, and 0 is no valid request; both
    // give -1.
    for (int32_t slot = 0; slot < 12; ++slot)
        if (slot != 3 && slot != 7 && slot != 9)
        {
            ASSERT_TRUE(cube->SetSlotItem(slot, CubeRecord(kCubeLamp, 100 + slot)));
        }
    cube->SetSlotCount(1, 12);
    EXPECT_EQ(cube->FindEmptySlot(2), 7);
    EXPECT_EQ(cube->FindEmptySlot(3), 9);
    EXPECT_EQ(cube->FindEmptySlot(4), -1);
    EXPECT_EQ(cube->FindEmptySlot(0), -1);

    // Eight lines are 96 slots, numbered 0 to 95, so slot 96 is refused. The ninth line makes it
    // the first slot of the third page.
    cube->SetSlotCount(8, 96);
    EXPECT_FALSE(cube->SetSlotItem(96, CubeRecord(kCubeLamp, 500))) << "no third page yet";
    cube->SetSlotCount(9, 108);
    ASSERT_TRUE(cube->SetSlotItem(96, CubeRecord(kCubeLamp, 500)));
    ASSERT_NE(Open(), nullptr);
    // The movie counts pages from 1 and the window from 0, so 3 becomes page 2. Index 0 on that
    // page is slot 2 * 48 = 96.
    Container()->CallExternal("MyroomInvenChangePage", {VScaleformValue(3)});
    EXPECT_EQ(cube->GetCurrentPage(), 2);
    ASSERT_NE(cube->SearchItemFromScaleformIndex(0), nullptr);
    EXPECT_EQ(cube->SearchItemFromScaleformIndex(0)->GetItem().serverId, 500);
    // The third page shows four lines and only the first of them is open, which leaves three to
    // lock.
    EXPECT_EQ(Last("SetSlotExpand"), (CubeTexts{"3", "true"})) << "lines 9, 10 and 11 of the page are locked";
}

TEST_F(CubeInventoryDialogTest, ALineUpOfAFullerCubeKeepsEveryItem)
{
    cube->SetSlotCount(20, 240);
    for (int32_t slot = 0; slot < 200; ++slot) ASSERT_TRUE(cube->SetSlotItem(slot, CubeRecord(kCubeLamp, 1000 + slot)));
    EXPECT_EQ(cube->CollectItems().size(), 200u) << "not only the first 144";
}

TEST_F(CubeInventoryDialogTest, ADropMovesOrCombinesAsTheStackAllows)
{
    struct Case
    {
        uint32_t dragged;
        int16_t draggedCount;
        int16_t held; // 0: the target is empty
        uint8_t sub;
        int16_t count; // of a combine
    };
    // A stone stack holds 20. Dropping 7 on 18 combines only the 2 that fit, and 2 on 18 fills it
    // exactly. A full stack, a lamp that cannot stack and an empty target all give a plain move,
    // sub 2, instead of the combine, sub 3.
    const Case cases[] = {{kCubeStone, 7, 18, 3, 2}, {kCubeStone, 2, 18, 3, 2}, {kCubeStone, 2, 20, 2, 0},
                          {kCubeLamp, 1, 1, 2, 0},   {kCubeStone, 5, 0, 2, 0}};
    ASSERT_NE(Open(), nullptr);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.held);
        // The cube is emptied so that slot 5 holds only what this case puts there. The inventory
        // slot is simply overwritten.
        cube->ClearAllSlots();
        if (c.held > 0)
        {
            ASSERT_TRUE(cube->SetSlotItem(5, CubeRecord(c.dragged, 900, c.held)));
        }
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, CubeRecord(c.dragged, 901, c.draggedCount)));
        EXPECT_TRUE(cube->DropItem(inventory->GetSlot(2, 4), 5));
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 8);
        EXPECT_EQ(sent[0].Sub(), c.sub);
        Testing::PeerReader fields = sent[0].Reader();
        // The fields come in a fixed order: source kind 2, item id, source slot 4, cube kind 11, a
        // 32-bit value, target slot 5. Only a combine adds the count.
        EXPECT_EQ(fields.U8(), 2);
        EXPECT_EQ(fields.U32(), c.dragged);
        EXPECT_EQ(fields.U16(), 4);
        EXPECT_EQ(fields.U8(), 11);
        // This value is not checked, but it must be read so that the next read lands on the target
        // slot.
        fields.U32();
        EXPECT_EQ(fields.U16(), 5);
        if (c.sub == 3)
        {
            EXPECT_EQ(fields.U16(), c.count);
        }
    }
}

TEST_F(CubeInventoryDialogTest, ADiscardConfirmedAfterTheSlotChangedSendsNothingAndOtherwiseTheCountAtConfirmation)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(cube->SetSlotItem(2, CubeRecord(kCubeStone, 700, 5)));
    cube->DeleteItem(2, true);
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), CubeInventoryDialog_cl::kDiscardPopup);
    // The question was asked about server id 700. With 701 in the slot, a yes must not throw away
    // the newcomer.
    ASSERT_TRUE(cube->SetSlotItem(2, CubeRecord(kCubeLamp, 701))); // another item took the slot
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(Sent().empty());

    cube->DeleteItem(2, true);
    // Here the item keeps its server id while the question is open and only its count grows from 1
    // to 3. The yes therefore still applies, and the message carries 3.
    cube->PutInItem(2, CubeRecord(kCubeLamp, 701, 1));
    STItemInfo grown = CubeRecord(kCubeLamp, 701, 3);
    cube->PutInItem(2, grown);
    GetMessageBox()->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 5);
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U8(11).U16(2).U64(701).U32(3).Data())
        << "the count the slot holds when the player confirms";
}

TEST_F(CubeInventoryDialogTest, AnItemThatStaysInTheCubeIsNotThrownAway)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(cube->SetSlotItem(0, CubeRecord(kCubeKeepsake, 800)));
    // Kind 27 is refused before any question is asked, so neither the box nor the server hears of
    // it.
    EXPECT_FALSE(cube->DeleteItem(0, false));
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), CubeInventoryDialog_cl::kDiscardPopup);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CubeInventoryDialogTest, TheNextLineIsBoughtWithTheRowAfterTheOpenLinesAndALowLevelIsRefused)
{
    // The row id follows the line to be bought: row 1 opens the fifth line, row 2 the sixth. The
    // first row costs 500. The second leaves its cost at zero, so only its level 90 can be the
    // reason for a refusal.
    tb_Inven_Slot_Extend gold{};
    gold.id = 1;
    gold.cubeLevel = 1;
    gold.cubeCostType = 1;
    gold.cubeCost = 500;
    tb_Inven_Slot_Extend high{};
    high.id = 2;
    high.cubeLevel = 90;
    high.cubeCostType = 1;
    tables.ReplaceTable<tb_Inven_Slot_Extend>("tb_Inven_Slot_Extend", {gold, high});
    // One short of the price sends nothing, while exactly 500 is enough.
    FindDialog<InventoryDialog_cl>()->SetMoney(499);
    ASSERT_NE(Open(), nullptr);
    cube->OnClickSlotExpand();
    EXPECT_TRUE(Sent().empty()) << "not enough gold";
    FindDialog<InventoryDialog_cl>()->SetMoney(500);
    cube->OnClickSlotExpand();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 15);
    // The request names only the cube's kind, neither the line nor the price.
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U8(11).Data());

    // Five open lines make row 2 the next one. The player is below its level, so the click ends in
    // the popup and not in a message.
    cube->SetSlotCount(5, 60);
    cube->OnClickSlotExpand();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), CubeInventoryDialog_cl::kLevelTooLowPopup);
    GetMessageBox()->AnswerCurrent(true);

    Container()->CallExternal("MyroomInvenChangePage", {VScaleformValue(2)});
    EXPECT_EQ(Last("SetSlotExpand"), (CubeTexts{"3", "true"}));
    EXPECT_EQ(Last("SetSlotExpandColorEnabled"), (CubeTexts{"false", "false", "false", "true"}))
        << "rows 4, 3, 2 and 1: only row 1 (level 1) is within the player's level";
}

// The room's placement layer for the equipment window: a ceiling is placed, no floor.
class CubeEquipWindowTest : public CubeInventoryDialogTest
{
protected:
    void SetUp() override
    {
        CubeInventoryDialogTest::SetUp();
        uiStrings[29024] = u"take out";
        // The base fixture has already loaded the texts, so the new menu text needs a second Load.
        uiText.Load();
        // The service hands out a pointer to a member of this fixture. It must be in place before
        // the refresh below, which reads the room's pieces through it.
        CMyRoomMgr::GetInstance().SetServices({.placementLayer = [this] { return &layer; }});
        layer.PlaceItem(kPlacedCeiling, kCubeCeiling, 0, 0);
        ASSERT_NE(layer.GetBatchObject(kPlacedCeiling), nullptr);
        ASSERT_NE(Open(), nullptr);
        cube->RefreshFromMyRoom();
        // Takes away whatever the setup sent, so that each test counts only its own messages.
        Sent();
    }
    void TearDown() override
    {
        // The manager is a singleton and outlives the fixture. Its service captured this, so it is
        // withdrawn before the layer is destroyed.
        CMyRoomMgr::GetInstance().SetServices({});
        CubeInventoryDialogTest::TearDown();
    }
    std::vector<CubeTexts> IconCalls(const std::string& function) const
    {
        return Calls(InGamePanel_cl::kIconManagerClip, function);
    }
    CBatchLayer layer{nullptr};
};

TEST_F(CubeEquipWindowTest, EachPlaceShowsTheRoomsPieceOfItsCategoryOrNothing)
{
    const auto icons = Calls(CubeInventoryDialog_cl::kRootClip, "SetCubeEquipIcon");
    // One call for each of the six places, in order, so the position in the list is the place
    // number. An empty place gets a call too, with empty names.
    ASSERT_EQ(icons.size(), 6u);
    EXPECT_EQ(icons[0], (CubeTexts{"0", "", ""})) << "no floor is placed";
    EXPECT_EQ(icons[2][0], "2");
    EXPECT_EQ(icons[2][1], "ceiling.png") << "place 152 shows category 4";
    EXPECT_FALSE(icons[2][2].empty()) << "the grade's mask";
    EXPECT_EQ(cube->GetCubeEquipSerial(0), 0);
    EXPECT_EQ(cube->GetCubeEquipSerial(2), kPlacedCeiling);
    const struct
    {
        int32_t index;
        int32_t category;
    } categories[] = {{149, -1}, {150, 0}, {151, 3}, {152, 4}, {153, 5}, {154, 6}, {155, 7}, {156, -1}};
    for (const auto& c : categories)
        EXPECT_EQ(CubeInventoryDialog_cl::GetCubeEquipCategory(c.index), c.category) << c.index;

    ASSERT_NE(cube->GetCubeEquipSlot(152), nullptr);
    EXPECT_EQ(cube->GetCubeEquipSlot(152)->GetSerial(), kPlacedCeiling) << "the whole 64-bit serial";
    EXPECT_EQ(cube->GetCubeEquipSlot(152)->GetItemId(), kCubeCeiling);
    EXPECT_EQ(cube->GetCubeEquipSlot(150), nullptr) << "an empty place";
    EXPECT_EQ(cube->GetCubeEquipSlot(156), nullptr) << "never served";

    // Without a layer the refresh changes nothing: no new icon calls, and the stored serial stays.
    // The slot lookup needs the layer itself, so it returns null even for the ceiling's place.
    CMyRoomMgr::GetInstance().SetServices({});
    cube->RefreshFromMyRoom();
    EXPECT_EQ(Calls(CubeInventoryDialog_cl::kRootClip, "SetCubeEquipIcon").size(), 6u) << "without the layer";
    EXPECT_EQ(cube->GetCubeEquipSerial(2), kPlacedCeiling) << "the places keep what they showed";
    EXPECT_EQ(cube->GetCubeEquipSlot(152), nullptr);
}

// Taking a piece off: its menu's one entry, throwing its icon away, dragging it onto the cube. An empty place
// asks nothing of the server.
TEST_F(CubeEquipWindowTest, APieceLeavesTheRoomByItsMenuItsThrownIconOrADragOntoTheCube)
{
    // In these calls 52 names this window and the second number is the movie's index, 150 to 155
    // for the equipment places.
    Container()->CallExternal("RClickIcon", {52, 150});
    EXPECT_TRUE(IconCalls("RightMenuOpen").empty()) << "no menu for an empty place";
    Container()->CallExternal("RClickIcon", {52, 152});
    ASSERT_FALSE(IconCalls("RightMenuOpen").empty());
    EXPECT_EQ(IconCalls("RightMenuOpen").back(), (CubeTexts{"take out", "0", "true"}));
    // Choosing the entry acts on the place whose menu was opened last, here 152, so the right
    // click has to come first.
    Container()->CallExternal("onRightMenuClick", {0, 1});
    Container()->CallExternal("DeleteIcon", {52, 150});
    Container()->CallExternal("DeleteIcon", {52, 152});
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), CubeInventoryDialog_cl::kDiscardPopup) << "no discard question";
    // A drag takes two calls, DragIcon to pick the piece up and MoveIcon to drop it. The ceiling
    // is dropped on another place, 153, and that also takes it out of the room.
    Container()->CallExternal("DragIcon", {52, 150});
    Container()->CallExternal("MoveIcon", {52, 150, 52, 3});
    Container()->CallExternal("DragIcon", {52, 152});
    Container()->CallExternal("MoveIcon", {52, 152, 52, 153});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 3u) << "the menu, the thrown icon and the drag, each for the ceiling";
    for (const auto& message : sent)
    {
        EXPECT_EQ(message.Main(), 38);
        EXPECT_EQ(message.Sub(), 33);
        // The piece is named by its whole 64-bit serial and nothing else.
        EXPECT_EQ(message.Fields(), Testing::PeerFields().U64(kPlacedCeiling).Data());
    }
}

// The movie's indexes 150 to 155 are the window's: a grid item that happens to lie in slot 150 of the first page
// is neither looked up, thrown away nor moved onto; an item dropped there goes into the room.
TEST_F(CubeEquipWindowTest, ThePlacesNeverReachTheGridSlotsOfTheSameNumber)
{
    // 13 lines give 156 slots, so grid slots 150 and 152 really exist and can hold items. Fewer
    // lines would make the test pass without proving anything.
    cube->SetSlotCount(13, 156);
    ASSERT_TRUE(cube->SetSlotItem(150, CubeRecord(kCubeLamp, 650)));
    ASSERT_TRUE(cube->SetSlotItem(152, CubeRecord(kCubeWallpaper, 652)));
    EXPECT_EQ(cube->SearchItemFromScaleformIndex(150), nullptr);
    // Grid indexes from the movie are relative to the page and run from 0 to 47, so 48 is the
    // first one past it.
    EXPECT_EQ(cube->SearchItemFromScaleformIndex(48), nullptr) << "no slot of the page";
    Container()->CallExternal("DeleteIcon", {52, 150});
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), CubeInventoryDialog_cl::kDiscardPopup);
    EXPECT_TRUE(Sent().empty());

    // Filled takes the real slot number, so here 152 is the grid slot with the wallpaper and not
    // the equipment place.
    VUserInterfaceItem* wallpaper = cube->GetSlots().Filled(152);
    ASSERT_NE(wallpaper, nullptr);
    // Category 3 belongs to index 151, yet the drop on 150 is accepted. The message carries the
    // item's server id, 652.
    EXPECT_TRUE(cube->DropItem(wallpaper, 150));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "no move into a grid slot";
    EXPECT_EQ(sent[0].Main(), 38) << "the room puts up the wallpaper, whatever the place's category";
    EXPECT_EQ(sent[0].Sub(), 32);
    EXPECT_EQ(sent[0].Reader().U64(), 652u);
    // Index 60 lies between the page's slots and the places. The drop counts as handled but sends
    // nothing.
    EXPECT_TRUE(cube->DropItem(wallpaper, 60));
    EXPECT_TRUE(Sent().empty()) << "an index beyond the page is ignored";
}

TEST_F(CubeEquipWindowTest, APlacesTooltipShowsItsPiece)
{
    ToolTip_cl* toolTip = FindDialog<ToolTip_cl>();
    ASSERT_NE(toolTip, nullptr);
    // An empty place has nothing to show and reports false. For the ceiling the window also sets
    // its tooltip flag.
    EXPECT_FALSE(cube->ShowSlotToolTip(150));
    EXPECT_TRUE(cube->ShowSlotToolTip(152));
    EXPECT_NE(cube->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);
}

TEST_F(CubeInventoryDialogTest, APageDrawnAgainRestartsTheCoolDownsWhereTheyStand)
{
    cube->SetSlotCount(8, 96);
    ASSERT_TRUE(cube->SetSlotItem(2, CubeRecord(kCubeTonic, 800)));
    ASSERT_NE(Open(), nullptr);
    VUserInterfaceItem* tonic = cube->GetSlots().Filled(2);
    ASSERT_NE(tonic, nullptr);
    tonic->SlotCoolStart(5000.0f, 0.0f, false);
    // Counted after the cool-down has begun, so the call made by the start itself does not mix
    // with those made by drawing a page.
    const size_t before = Calls(InGamePanel_cl::kIconManagerClip, "SlotCoolStart").size();
    Container()->CallExternal("MyroomInvenChangePage", {VScaleformValue(2)});
    EXPECT_EQ(Calls(InGamePanel_cl::kIconManagerClip, "SlotCoolStart").size(), before) << "not on the shown page";
    // Slot 2 is on the first page, so returning there must add exactly one start, sent for window
    // 52 and index 2.
    Container()->CallExternal("MyroomInvenChangePage", {VScaleformValue(1)});
    const auto started = Calls(InGamePanel_cl::kIconManagerClip, "SlotCoolStart");
    ASSERT_EQ(started.size(), before + 1);
    EXPECT_EQ(started.back()[0], "52");
    EXPECT_EQ(started.back()[1], "2");
    EXPECT_EQ(started.back()[2], "5000") << "the item's own length: its group has none";
}

// The tooltip goes only with the item it shows; a move onto a cube slot tells it where the item went, a combine
// does not.
TEST_F(CubeInventoryDialogTest, TheTooltipFollowsOnlyItsOwnItem)
{
    ToolTip_cl* toolTip = FindDialog<ToolTip_cl>();
    ASSERT_NE(toolTip, nullptr);
    ASSERT_TRUE(cube->SetSlotItem(0, CubeRecord(kCubeLamp, 700)));
    ASSERT_TRUE(cube->SetSlotItem(1, CubeRecord(kCubeLamp, 701)));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(cube->ShowSlotToolTip(0));
    ASSERT_EQ(toolTip->GetShownServerId(), 700);
    // The neighbour is cleared first: the flag must survive that and fall only when slot 0, whose
    // item 700 is shown, is emptied.
    cube->ClearSlot(1);
    EXPECT_NE(cube->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u) << "another item";
    cube->ClearSlot(0);
    EXPECT_EQ(cube->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u);

    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, CubeRecord(kCubeLamp, 901)));
    // Forgets any earlier move, so the checks below can only see the effect of the next drop.
    toolTip->ClearMovedItem();
    // Slot 5 is empty, so this drop is a move. The tooltip knows of it right after the drop,
    // without an answer from the peer.
    cube->DropItem(inventory->GetSlot(2, 4), 5);
    EXPECT_TRUE(toolTip->HasMovedItem());
    EXPECT_EQ(toolTip->GetMovedItemKind(), 11);
    // 3 stones in the cube and 2 dragged make 5, well within the stack of 20, so this drop
    // combines.
    ASSERT_TRUE(cube->SetSlotItem(6, CubeRecord(kCubeStone, 902, 3)));
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 5, CubeRecord(kCubeStone, 903, 2)));
    toolTip->ClearMovedItem();
    cube->DropItem(inventory->GetSlot(2, 5), 6);
    EXPECT_FALSE(toolTip->HasMovedItem()) << "a combine";
    Sent();
}
} // namespace
