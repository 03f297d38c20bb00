// The name change pop-up over its shipped movie and the real panel, its requests as the server receives them over
// loopback: the mode chosen by the item's use kind, the checks of a sent name in their order (length, spaces, the
// league's current name), the confirmation that sends, a slot changed before the confirmation, and the item's
// in-use mark while the pop-up holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/System/NameChangeDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace NameChangeDialogTests
{
constexpr int32_t kCharacterItem = 5101;
constexpr int32_t kLeagueItem = 5102;

// An item reaches its use kind through its classification row: item 5101 points at row 1 with use
// kind 65, item 5102 at row 2 with use kind 66. The tests expect mode 0 for the first and mode 1
// for the second, so swapping the rows here would swap the modes.
Testing::CharacterTableRows Rows()
{
    Testing::CharacterTableRows rows;
    const auto classify = [](uint32_t id, uint8_t useKind)
    {
        tb_Item_Classify row;
        row.id = id;
        row.useKind = useKind;
        row.f13 = 0x0f;
        return row;
    };
    rows.classifications = {classify(1, 65), classify(2, 66)};
    const auto item = [](int32_t id, uint32_t classifyId)
    {
        tb_Item row;
        row.id = static_cast<uint32_t>(id);
        row.Item_Classify = classifyId;
        row.maxStack = 9;
        // The item id doubles as its script id, which is why the loop below adds one script row
        // for each item.
        row.Item_Script_ID = static_cast<uint32_t>(id);
        return row;
    };
    rows.items = {item(kCharacterItem, 1), item(kLeagueItem, 2)};
    for (const int32_t id : {kCharacterItem, kLeagueItem})
    {
        tb_item_script script;
        script.id = static_cast<uint32_t>(id);
        script.itemName = u"Name Ticket";
        rows.itemScripts.push_back(script);
    }
    return rows;
}

// The server id is what tells two tickets of the same item id apart; the tests use 930 for the
// ticket handed to the pop-up and 931 for its replacement.
STItemInfo Ticket(int32_t itemId, int64_t serverId)
{
    STItemInfo item;
    item.itemId = itemId;
    item.count = 1;
    item.serverId = serverId;
    return item;
}

class NameChangeDialogTest : public Testing::DialogFixture<NameChangeDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // These six ids are the boxes the tests expect a send to raise, refusals and confirmations
        // alike, so a new expected box needs its row here too.
        for (const uint16_t id : {1132, 21038, 49621, 18069, 18085, 18086})
        {
            popups[id].id = id;
            popups[id].buttonCount = 2;
        }
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        // The name is the one the league cases are compared with, and 77 comes back as the first
        // field of the league request.
        STLeagueInfo league;
        league.leagueId = 77;
        league.name = u"Reedwardens";
        CLeagueManager::GetInstance().SetMyLeagueInfo(&league);
    }
    void TearDown() override
    {
        // The tickets sit in kind 2, and the league manager is a singleton, so without the reset
        // the league would still be set for later tests.
        inventory->ClearKind(2);
        CLeagueManager::GetInstance().Reset();
        DialogFixture::TearDown();
    }
    // Puts a ticket in slot 3 of kind 2 and names that place and server id 930 as the source
    // before opening, since the mode depends on the item held. Callers check the returned pointer
    // before use.
    NameChangeDialog_cl* OpenWith(int32_t itemId)
    {
        EXPECT_TRUE(inventory->UpdateSlotItem(2, 3, Ticket(itemId, 930)));
        panel->Find<NameChangeDialog_cl>()->SetSourceItem({2, 3}, 930);
        return Open();
    }
    // Each call yields what arrived since the previous one: after a first request has been read, a
    // second call must come back empty if nothing more was sent.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    const Testing::CharacterTables tables{Rows()};
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(NameChangeDialogTest, EachSentNameMeetsItsChecksInOrder)
{
    // Each row gives the item, the name and the box it must raise. For a character, one unit is
    // too short (1132), two units reach the confirmation (18069), and a space is refused (49621).
    // For a league, 16 units pass and 17 do not (21038). The current name is refused (18085), but
    // its upper-case form reaches the confirmation (18086), so the comparison minds case.
    const struct
    {
        int32_t item;
        std::u16string name;
        int32_t box;
    } cases[] = {{kCharacterItem, u"A", 1132},
                 {kCharacterItem, u"Al", 18069},
                 {kCharacterItem, u"Al Bo", 49621},
                 {kLeagueItem, std::u16string(16, u'L'), 18086},
                 {kLeagueItem, std::u16string(17, u'L'), 21038},
                 {kLeagueItem, u"Reedwardens", 18085},
                 {kLeagueItem, u"REEDWARDENS", 18086},
                 {kLeagueItem, u"", 18086}};
    for (const auto& c : cases)
    {
        NameChangeDialog_cl* names = OpenWith(c.item);
        ASSERT_NE(names, nullptr);
        ASSERT_TRUE(names->IsOpen());
        EXPECT_EQ(names->GetMode(), c.item == kCharacterItem ? 0 : 1);
        names->OnSendButton(OS::Utf16ToUtf8(c.name));
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.box) << OS::Utf16ToUtf8(c.name);
        // Declining clears the box for the next case, whether it was a refusal or a confirmation.
        GetMessageBox()->AnswerCurrent(false);
        EXPECT_TRUE(names->IsOpen()) << "a refusal leaves the pop-up open";
        // Toggle closes the window only because it is open at this point; the next case then opens
        // it afresh with its own item.
        panel->Toggle(NameChangeDialog_cl::kDialogType, nullptr);
        EXPECT_FALSE(names->IsOpen());
    }
    EXPECT_TRUE(Sent().empty()) << "nothing confirmed, nothing sent";
}

TEST_F(NameChangeDialogTest, AFortyUnitNameIsRefusedWithoutBeingCut)
{
    NameChangeDialog_cl* names = OpenWith(kCharacterItem);
    ASSERT_NE(names, nullptr);
    // Comparing with the box id from before the send shows that neither a refusal nor a
    // confirmation came up.
    const int32_t before = GetMessageBox()->GetCurrentBoxId();
    names->OnSendButton(std::string(40, 'W'));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), before) << "no confirmation opens";
    // An empty typed name shows that the 40 units were not shortened to a name that would pass.
    EXPECT_TRUE(names->GetTypedName().empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(NameChangeDialogTest, ConfirmingSendsTheNameWithTheItemsPlaceUnlessTheSlotChangedMeanwhile)
{
    NameChangeDialog_cl* names = OpenWith(kCharacterItem);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(inventory->GetSlot(2, 3)->GetInUseMark(), 1) << "the item is held";
    names->OnSendButton("Wren");
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 18069);
    GetMessageBox()->AnswerCurrent(true);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 83);
    // The reader takes fields in sequence, so the order of these checks is the layout of the
    // request: name, then kind, then slot.
    Testing::PeerReader request = sent[0].Reader();
    EXPECT_EQ(request.WStr(), u"Wren");
    EXPECT_EQ(request.U8(), 2);
    EXPECT_EQ(request.U16(), 3);

    // The window is still open after the first request, so the same name can raise a second
    // confirmation.
    names->OnSendButton("Wren");
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 18069);
    // The replacement has the same item id and place and differs only in server id, 931 against
    // 930, so a check of the item id alone would let the request through.
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 3, Ticket(kCharacterItem, 931)));
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(Sent().empty()) << "another item in the slot pays for nothing";
    panel->Toggle(NameChangeDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(names->IsOpen());
    EXPECT_EQ(inventory->GetSlot(2, 3)->GetInUseMark(), 0) << "closing gives the item back";
}

// Closing the window lets the item go; a confirmation still up then pays for nothing.
TEST_F(NameChangeDialogTest, AConfirmationAnsweredAfterTheWindowClosedSendsNothing)
{
    NameChangeDialog_cl* names = OpenWith(kCharacterItem);
    ASSERT_NE(names, nullptr);
    names->OnSendButton("Wren");
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 18069);
    // The window closes while the confirmation is still unanswered, so the yes below arrives when
    // no item is held.
    panel->Toggle(NameChangeDialog_cl::kDialogType, nullptr);
    ASSERT_FALSE(names->IsOpen());
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(NameChangeDialogTest, TheLeagueConfirmationSendsTheLeagueAndTheNewName)
{
    NameChangeDialog_cl* names = OpenWith(kLeagueItem);
    ASSERT_NE(names, nullptr);
    names->OnSendButton("Fenwatch");
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 18086);
    GetMessageBox()->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 34);
    EXPECT_EQ(sent[0].Sub(), 48);
    Testing::PeerReader request = sent[0].Reader();
    // Unlike the character request, this one starts with the league id and puts the name last,
    // after the kind and slot.
    EXPECT_EQ(request.U32(), 77u);
    EXPECT_EQ(request.U8(), 2);
    EXPECT_EQ(request.U16(), 3);
    EXPECT_EQ(request.WStr(), u"Fenwatch");
}
} // namespace NameChangeDialogTests
