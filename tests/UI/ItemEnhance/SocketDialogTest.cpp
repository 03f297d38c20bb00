// The socket window over the shipped "socket" movie: the restricted stones' limits (a type blocks its partner, two
// of one type, three in all, on weapons too), the empty socket's restriction line, a locked socket's activate
// button, the equip confirmation naming the stone and sending the target's and the stone's places, and a close
// that leaves no waiting stone and no in-use mark behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
constexpr uint32_t kSocketArmour = 94001;
constexpr uint32_t kSocketSword = 94002;
constexpr uint32_t kSocketArmourClassify = 94001;
constexpr uint32_t kSocketSwordClassify = 94002;
constexpr uint32_t kSocketPlainStone = 94100;
// Restricted stones of the types 2 to 7: item and classification ids 94100 + type.
constexpr uint32_t StoneOfType(uint8_t type)
{
    // Type 4 gives 94104. The same number serves as item id and as classification id, so a stone's
    // item row can name its own classification.
    return kSocketPlainStone + type;
}

tb_Item_Classify StoneClassify(uint32_t id, uint8_t type)
{
    tb_Item_Classify row = Testing::EnhanceClassifyRow(id, 51, 16);
    // Kind and f8 move together: the plain stone has kind 1 and type 0, a restricted stone has
    // kind 3 and its type from 2 to 7.
    row.kind = type == 0 ? 1 : 3;
    row.f8 = type;
    return row;
}

Testing::CharacterTableRows SocketRows()
{
    Testing::CharacterTableRows rows;
    tb_Item_Classify armour = Testing::EnhanceClassifyRow(kSocketArmourClassify);
    // The armour and the sword classifications differ, besides their ids, only in SlotType. The
    // tests expect the restricted slot mode for the one and the weapon slot mode for the other.
    armour.SlotType = 151;
    tb_Item_Classify sword = Testing::EnhanceClassifyRow(kSocketSwordClassify);
    sword.SlotType = 1;
    rows.classifications = {armour, sword, StoneClassify(kSocketPlainStone, 0)};
    rows.items = {Testing::EnhanceItemRow(kSocketArmour, kSocketArmourClassify, 2), Testing::EnhanceItemRow(kSocketSword, kSocketSwordClassify, 3),
                  Testing::EnhanceItemRow(kSocketPlainStone, kSocketPlainStone, 1)};
    rows.itemScripts = {Testing::EnhanceScriptRow(kSocketArmour, u"Marsh Mail", u"mail"),
                        Testing::EnhanceScriptRow(kSocketSword, u"Marsh Sword", u"sword"),
                        Testing::EnhanceScriptRow(kSocketPlainStone, u"Plain Stone", u"stone")};
    for (const uint32_t id : {kSocketArmour, kSocketSword})
    {
        // Index 0 is the armour and index 1 the sword, as listed above. The restricted stones are
        // appended later, so they don't shift these two.
        rows.items[id == kSocketArmour ? 0 : 1].socketId = 7;
        rows.items[id == kSocketArmour ? 0 : 1].f52 = 30; // item level
    }
    tb_Socket socketRow;
    socketRow.id = 7;
    // Four sockets in all. A test opens four or two of them through the item record, and those
    // beyond the opened ones are shown as locked.
    socketRow.slotCount = 4;
    rows.sockets = {socketRow};
    // A stat option (row 80 + 200) and a text option (row 1500) the equipped stones' own options name.
    rows.optionStrings = {tb_Option_String{280, 0, 0, 48020, {}}, tb_Option_String{1500, 0, 0, 48021, {}}};
    // Adds one classification, one item and one script for each restricted type. The name is built
    // by adding the type to the character 0, which gives a single digit and so works for types up
    // to 9.
    for (uint8_t type = 2; type <= 7; ++type)
    {
        rows.classifications.push_back(StoneClassify(StoneOfType(type), type));
        rows.items.push_back(Testing::EnhanceItemRow(StoneOfType(type), StoneOfType(type), 1));
        rows.itemScripts.push_back(
            Testing::EnhanceScriptRow(StoneOfType(type), u"Stone " + std::u16string(1, u'0' + type), u"stone"));
    }
    return rows;
}

// Unlike a fixture that opens its window in SetUp, this one leaves that to OpenOn, because each
// test first decides which stones are already equipped and how many sockets are open.
class SocketDialogTest : public Testing::DialogFixture<SocketDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Three of these boxes tell the refusals apart: 17000 for three restricted stones in all,
        // 17001 for a third stone of one type and 17002 for a blocked partner type. Box 818 asks
        // before a stone is equipped.
        for (const uint16_t id : {17000, 17001, 17002, 18032, 18079, 818, 827, 17003})
            popups[id] = Testing::PopUpRow(id, 2, id, 0, {1, 2, 0});
        uiStrings[1] = u"Ok";
        uiStrings[2] = u"Cancel";
        uiStrings[818] = u"Set {0}?";
        uiStrings[48003] = u"Locked";
        uiStrings[48004] = u"Open";
        uiStrings[48005] = u"Set";
        uiStrings[48006] = u"Empty";
        uiStrings[48007] = u"Full";
        uiStrings[48014] = u"blocked";
        uiStrings[48020] = u"Attack";
        uiStrings[48021] = u"Guards {0}";
        // Type names sit at 48006 plus the type: n = 3 writes "Type5" at 48011. The six names fill
        // 48008 to 48013, just before the "blocked" string at 48014.
        for (uint16_t n = 0; n < 6; ++n)
            uiStrings[static_cast<uint16_t>(48008 + n)] = u"Type" + std::u16string(1, u'2' + n);
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
    }
    void TearDown() override
    {
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        // The socket manager is a single instance that outlives the fixture. Records left in it
        // would show up as equipped stones in the next test, since the target uses server id 5000
        // each time.
        CMySocketManager::GetInstance().ClearAll();
        DialogFixture::TearDown();
    }
    // The target at bag slot 0 with its open sockets, and the dialog opened on it.
    SocketDialog_cl* OpenOn(uint32_t itemId, uint8_t openSockets)
    {
        // Server id 5000 ties three things together: the item in the bag, the id given to the
        // window, and the records written by Equip. If one of them changes, the window no longer
        // finds the equipped stones.
        STItemInfo target = Testing::ItemRecord(static_cast<int32_t>(itemId), 5000);
        target.openSockets = openSockets;
        EXPECT_TRUE(inventory->UpdateSlotItem(2, 0, target));
        // The target is named before the window opens. Stones that a test wants equipped are
        // written before OpenOn for the same reason, so that they are there when the sockets are
        // first drawn.
        panel->Find<SocketDialog_cl>()->SetTargetItemId(5000);
        return Open();
    }
    // Counts sockets from 0, while the window and SocketInfo count from 1: Equip(0, ...) fills
    // socket 1. It writes the record straight to the manager, so none of the window's limits apply
    // here.
    void Equip(int32_t socketIndex, uint32_t stone)
    {
        STSocketInfo record;
        record.itemServerId = 5000;
        record.socketId = static_cast<int32_t>(stone);
        record.socketSlot = static_cast<uint8_t>(socketIndex);
        CMySocketManager::GetInstance().SetSocketInfo(&record);
    }
    VUserInterfaceItem* Stone(int32_t slot, uint32_t stone)
    {
        // The server id follows from the slot, so a waiting stone can be recognised by its number:
        // the one in slot 11 has id 6011.
        EXPECT_TRUE(inventory->UpdateSlotItem(2, slot, Testing::ItemRecord(static_cast<int32_t>(stone), 6000 + slot)));
        return inventory->GetSlot(2, slot);
    }
    int32_t Box() const { return GetMessageBox()->GetCurrentBoxId(); }
    // Sockets are redrawn several times, so the walk goes through all calls and keeps the latest
    // whose first argument is this socket number. The result is empty if the socket was not drawn.
    std::vector<std::string> SocketInfo(int32_t socket) const
    {
        std::vector<std::string> last;
        for (const auto& call : Calls(SocketDialog_cl::kRootClip, "SetSocketInfo"))
            if (call[0] == std::to_string(socket)) last = call;
        return last;
    }

    const Testing::CharacterTables tables{SocketRows()};
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(SocketDialogTest, ARestrictedTypeBlocksItsPartnerAllowsTwoOfItselfAndRefusesTheThird)
{
    Equip(0, StoneOfType(4));
    SocketDialog_cl* dialog = OpenOn(kSocketArmour, 4);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    EXPECT_EQ(panel->GetSlotMode(), SocketDialog_cl::kRestrictedSlotMode);
    // The angle brackets around the restriction are escaped because the text is HTML; only the
    // font tag is real markup. The line is put together from the strings for "Empty", type 5 and
    // "blocked".
    EXPECT_EQ(SocketInfo(2), (std::vector<std::string>{"2", "", "0",
                                                       "Empty\n<font color='#FF0000'>&lt;Type5 blocked&gt;</font>"}))
        << "an empty socket names the blocked partner type in red";
    struct Case
    {
        const char* name;
        uint32_t stone;
        bool placed;
        int32_t box;
    };
    // The order matters, as the cases build on each other. The equipped type 4 stone and the one
    // placed by the second case make two, and only then is the next type 4 stone a third.
    const Case cases[] = {
        {"the partner type", StoneOfType(5), false, 17002},
        {"a second of the type", StoneOfType(4), true, 0},
        {"a third of the type", StoneOfType(4), false, 17001},
        {"a plain stone on armour", kSocketPlainStone, false, 0},
    };
    int32_t slot = 10;
    for (const Case& c : cases)
    {
        // Takes away the box left by the case before. Otherwise its id would be read again, and a
        // drop that opens no box would seem to have opened one.
        GetMessageBox()->RemoveCurrentMessageBox();
        VUserInterfaceItem* stone = Stone(slot, c.stone);
        // The place -1 names no socket, so the window picks one. Socket 1 is already filled and
        // socket 2 takes the stone.
        EXPECT_EQ(dialog->DropItem(stone, -1), c.placed) << c.name;
        EXPECT_EQ(Box(), c.box) << c.name;
        EXPECT_EQ(stone->GetInUseMark(), c.placed ? 1 : 0) << c.name;
        ++slot;
    }
    EXPECT_EQ(dialog->GetPendingStone(2), 6011) << "the second stone waits on the first empty open socket";
    EXPECT_EQ(dialog->GetButtonState(2), SocketDialog_cl::kEquipButton);
    // The count covers equipped and waiting stones alike: one of each here.
    EXPECT_EQ(dialog->GetRestrictedCount(), 2);
}

TEST_F(SocketDialogTest, ThreeRestrictedStonesRefuseAFourthOnAWeaponTooWhichTakesPlainStones)
{
    // Three different types, so no type has reached its own limit of two. The refusal below can
    // come only from the total, which is why box 17000 is expected.
    Equip(0, StoneOfType(2));
    Equip(1, StoneOfType(4));
    Equip(2, StoneOfType(6));
    SocketDialog_cl* dialog = OpenOn(kSocketSword, 4);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    EXPECT_EQ(panel->GetSlotMode(), SocketDialog_cl::kWeaponSlotMode);
    EXPECT_EQ(SocketInfo(4)[3], "Empty\n<font color='#FF0000'>&lt;Fullblocked&gt;</font>");
    EXPECT_FALSE(dialog->DropItem(Stone(10, StoneOfType(7)), 4));
    EXPECT_EQ(Box(), 17000);
    GetMessageBox()->RemoveCurrentMessageBox();
    // The same socket that just refused type 7 takes the plain stone, so the limit of three holds
    // for restricted stones and does not close the socket itself.
    EXPECT_TRUE(dialog->DropItem(Stone(11, kSocketPlainStone), 4)) << "a weapon takes a stone that is not restricted";
    EXPECT_EQ(dialog->GetButtonState(4), SocketDialog_cl::kEquipButton);
}

TEST_F(SocketDialogTest, TheEquipConfirmationNamesTheStoneAndSendsBothPlaces)
{
    SocketDialog_cl* dialog = OpenOn(kSocketArmour, 2);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    EXPECT_EQ(SocketInfo(3), (std::vector<std::string>{"3", "", "0", "Locked"})) << "beyond the two open sockets";
    EXPECT_EQ(dialog->GetButtonState(3), SocketDialog_cl::kActivateButton);
    ASSERT_TRUE(dialog->DropItem(Stone(12, StoneOfType(3)), 2));
    // The click passes the socket number counted from 1, while the request carries it counted from
    // 0; the last byte read below is therefore 1.
    ASSERT_TRUE(DialogMovie()->CallExternal("onClickSocketBtn", {VScaleformValue(2)}));
    EXPECT_EQ(Box(), 818);
    GetMessageBox()->AnswerCurrent(true);
    auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    EXPECT_EQ(sent[0].Sub(), 5);
    Testing::PeerReader fields = sent[0].Reader();
    // The target's place comes first, from bag slot 0 where OpenOn put it. Then follow the number
    // of entries and, for the single entry, the stone's kind, its slot and the socket index.
    EXPECT_EQ(fields.U8(), 2) << "the target's kind";
    EXPECT_EQ(fields.U16(), 0) << "the target's slot";
    EXPECT_EQ(fields.U8(), 1) << "one entry";
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 12);
    EXPECT_EQ(fields.U8(), 1) << "socket 2 is index 1";
}

TEST_F(SocketDialogTest, CloseAndReopenLeaveNoWaitingStoneAndNoMark)
{
    SocketDialog_cl* dialog = OpenOn(kSocketArmour, 4);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    VUserInterfaceItem* stone = Stone(13, StoneOfType(2));
    ASSERT_TRUE(dialog->DropItem(stone, 3));
    ASSERT_EQ(stone->GetInUseMark(), 1);
    ASSERT_EQ(inventory->GetSlot(2, 0)->GetInUseMark(), 1) << "the target is held";
    panel->Toggle(SocketDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(panel->GetSlotMode(), 0);
    EXPECT_EQ(stone->GetInUseMark(), 0);
    EXPECT_EQ(inventory->GetSlot(2, 0)->GetInUseMark(), 0);
    // The target is named again before the second opening, in the same order as in OpenOn.
    dialog->SetTargetItemId(5000);
    panel->Toggle(SocketDialog_cl::kDialogType, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    // A value of -1 means that no stone waits. All sockets are checked, not just socket 3, so a
    // stone that came back in another place would be noticed too.
    for (int32_t socketNumber = 1; socketNumber <= SocketDialog_cl::kSocketCount; ++socketNumber)
        EXPECT_EQ(dialog->GetPendingStone(socketNumber), -1) << socketNumber;
    EXPECT_EQ(dialog->GetButtonState(3), SocketDialog_cl::kNoButton);
    EXPECT_EQ(stone->GetInUseMark(), 0);
}

TEST_F(SocketDialogTest, AnEquippedStonesOptionsShowSignedStatsAndTextOptionsWithTheirValueZeroIncluded)
{
    struct Case
    {
        const char* name;
        int16_t kind;
        int32_t value;
        const char* stats;
    };
    // Kind 80 finds its row at 80 + 200 = 280 and is shown as name and signed value. Kind 1500
    // finds its row under its own number, and the value replaces the placeholder. For kind 99
    // neither 299 nor 99 has a row, so the line stays empty.
    const Case cases[] = {
        {"a stat option", 80, 7, "Attack +7"},
        {"a stat option of 0 keeps its sign", 80, 0, "Attack +0"},
        {"a negative stat option", 80, -3, "Attack -3"},
        {"a text option", 1500, 4, "Guards 4"},
        {"a text option of 0 fills its place", 1500, 0, "Guards 0"},
        {"an option without a row", 99, 5, ""},
    };
    for (const Case& c : cases)
    {
        // The ASSERT lines in the loop carry no message of their own, so the trace is what names
        // the case in a failure.
        SCOPED_TRACE(c.name);
        STSocketInfo record;
        record.itemServerId = 5000;
        record.socketId = static_cast<int32_t>(kSocketPlainStone);
        record.socketSlot = 0;
        record.options[0] = {c.kind, c.value};
        // Written straight to the manager, which is how a plain stone can sit in armour here
        // although a drop of it would be refused.
        CMySocketManager::GetInstance().SetSocketInfo(&record);
        SocketDialog_cl* dialog = OpenOn(kSocketArmour, 2);
        ASSERT_TRUE(dialog && dialog->IsOpen());
        const std::vector<std::string> shown = SocketInfo(1);
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown[3], c.stats);
        // Closing the window and clearing the records makes the next case open afresh on its own
        // record, with no option left over from this one.
        panel->Toggle(SocketDialog_cl::kDialogType, nullptr);
        CMySocketManager::GetInstance().ClearAll();
    }
}
} // namespace
