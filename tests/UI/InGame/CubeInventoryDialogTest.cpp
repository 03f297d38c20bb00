// The room's cube inventory over the shipped "myroominven" movie: its empty-slot finder, its pages, a line-up that
// keeps every item, the drop's move or combine, the discard that checks the slot again when the player confirms,
// an item that stays in the cube, and the purchase of the next line with its locked lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
using CubeTexts = std::vector<std::string>;
constexpr uint32_t kCubeStone = 8101;   // stacks up to 20
constexpr uint32_t kCubeLamp = 8102;    // one at a time
constexpr uint32_t kCubeKeepsake = 8103; // classify kind 27: stays in the cube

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
    row.inventoryKind = 11;
    return row;
}

Testing::CharacterTableRows CubeRows()
{
    Testing::CharacterTableRows rows;
    rows.items = {CubeItem(kCubeStone, 20), CubeItem(kCubeLamp, 1), CubeItem(kCubeKeepsake, 1)};
    rows.classifications = {CubeClassify(kCubeStone, 1), CubeClassify(kCubeLamp, 1), CubeClassify(kCubeKeepsake, 27)};
    return rows;
}

STItemInfo CubeRecord(uint32_t itemId, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = static_cast<int32_t>(itemId);
    item.serverId = serverId;
    item.count = count;
    return item;
}

class CubeInventoryDialogTest : public Testing::DialogFixture<CubeInventoryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        for (const uint16_t popup : {CubeInventoryDialog_cl::kDiscardPopup, CubeInventoryDialog_cl::kLevelTooLowPopup})
        {
            popups[popup].id = popup;
            popups[popup].messageTextId = popup;
            uiStrings[popup] = u"sure?";
        }
        uiText.Load();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
        cube = Dialog();
        ASSERT_NE(cube, nullptr);
    }
    void TearDown() override
    {
        Testing::GiveBackSocket(socket);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, peer); }
    CubeTexts Last(const std::string& function) const
    {
        const auto calls = Calls(CubeInventoryDialog_cl::kRootClip, function);
        return calls.empty() ? CubeTexts{"(not called)"} : calls.back();
    }

    const Testing::CharacterTables tables{CubeRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
    CubeInventoryDialog_cl* cube = nullptr;
};

TEST_F(CubeInventoryDialogTest, TheSecondEmptySlotIsFoundAndAThirdPageExistsOnlyWithNinetySevenSlots)
{
    for (int32_t slot = 0; slot < 12; ++slot)
        if (slot != 3 && slot != 7 && slot != 9) ASSERT_TRUE(cube->SetSlotItem(slot, CubeRecord(kCubeLamp, 100 + slot)));
    cube->SetSlotCount(1, 12);
    EXPECT_EQ(cube->FindEmptySlot(2), 7);
    EXPECT_EQ(cube->FindEmptySlot(3), 9);
    EXPECT_EQ(cube->FindEmptySlot(4), -1);
    EXPECT_EQ(cube->FindEmptySlot(0), -1);

    cube->SetSlotCount(8, 96);
    EXPECT_FALSE(cube->SetSlotItem(96, CubeRecord(kCubeLamp, 500))) << "no third page yet";
    cube->SetSlotCount(9, 108);
    ASSERT_TRUE(cube->SetSlotItem(96, CubeRecord(kCubeLamp, 500)));
    ASSERT_NE(Open(), nullptr);
    Container()->CallExternal("MyroomInvenChangePage", {VScaleformValue(3)});
    EXPECT_EQ(cube->GetCurrentPage(), 2);
    ASSERT_NE(cube->SearchItemFromScaleformIndex(0), nullptr);
    EXPECT_EQ(cube->SearchItemFromScaleformIndex(0)->GetItem().serverId, 500);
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
    const Case cases[] = {{kCubeStone, 7, 18, 3, 2}, {kCubeStone, 2, 18, 3, 2}, {kCubeStone, 2, 20, 2, 0},
                          {kCubeLamp, 1, 1, 2, 0},   {kCubeStone, 5, 0, 2, 0}};
    ASSERT_NE(Open(), nullptr);
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.held);
        cube->ClearAllSlots();
        if (c.held > 0) ASSERT_TRUE(cube->SetSlotItem(5, CubeRecord(c.dragged, 900, c.held)));
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, CubeRecord(c.dragged, 901, c.draggedCount)));
        EXPECT_TRUE(cube->DropItem(inventory->GetSlot(2, 4), 5));
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 8);
        EXPECT_EQ(sent[0].Sub(), c.sub);
        Testing::PeerReader fields = sent[0].Reader();
        EXPECT_EQ(fields.U8(), 2);
        EXPECT_EQ(fields.U32(), c.dragged);
        EXPECT_EQ(fields.U16(), 4);
        EXPECT_EQ(fields.U8(), 11);
        fields.U32();
        EXPECT_EQ(fields.U16(), 5);
        if (c.sub == 3) EXPECT_EQ(fields.U16(), c.count);
    }
}

TEST_F(CubeInventoryDialogTest, ADiscardConfirmedAfterTheSlotChangedSendsNothingAndOtherwiseTheCountAtConfirmation)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(cube->SetSlotItem(2, CubeRecord(kCubeStone, 700, 5)));
    cube->DeleteItem(2, true);
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), CubeInventoryDialog_cl::kDiscardPopup);
    ASSERT_TRUE(cube->SetSlotItem(2, CubeRecord(kCubeLamp, 701))); // another item took the slot
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(Sent().empty());

    cube->DeleteItem(2, true);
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
    EXPECT_FALSE(cube->DeleteItem(0, false));
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), CubeInventoryDialog_cl::kDiscardPopup);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CubeInventoryDialogTest, TheNextLineIsBoughtWithTheRowAfterTheOpenLinesAndALowLevelIsRefused)
{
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
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U8(11).Data());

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
} // namespace
