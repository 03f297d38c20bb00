// The brooch window over the shipped "brooch" movie: the UI slots of rows 2 and 3 are the server groups 3 and 2;
// three brooches of one series form a set whose id is looked up by its low 16 bits; a drop is refused for the
// wrong position letter and for a position whose predecessor holds no brooch; a confirmed drop sends the item's
// and the brooch's places with the server socket, and a cancelled one clears the preview and the mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
constexpr uint32_t kBroochCoat = 96001;
// Brooches of series 7 for the positions a, b and c, with the grades 1, 2 and 3.
constexpr uint32_t kWindowBroochA = 96011;
constexpr uint32_t kWindowBroochB = 96012;
constexpr uint32_t kWindowBroochC = 96013;
constexpr int64_t kBroochCoatId = 8800;
// 7 x 10000 + set digit 4 (the row of server group 3) x 1000 + grades 1, 2, 3; above 65535, so the set row is
// found under the low 16 bits.
constexpr int32_t kBroochSetCode = 74123;
// 74123 - 65536 = 8587, the id under which the set row is stored.
constexpr uint16_t kBroochSetRow = kBroochSetCode & 0xFFFF;

Testing::CharacterTableRows BroochWindowRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(kBroochCoat)};
    rows.items = {Testing::EnhanceItemRow(kBroochCoat, kBroochCoat)};
    // The coat covers the parts of every row: slots 1, 4, 6, 9 and 11.
    rows.items[0].slotCoverMask = u"010010100101";
    rows.itemScripts = {Testing::EnhanceScriptRow(kBroochCoat, u"Marsh Coat", u"coat")};
    // The loop hands out the grades 1, 2 and 3 in the order A, B, C; they become the last three
    // digits of the set code.
    uint8_t grade = 1;
    for (const uint32_t id : {kWindowBroochA, kWindowBroochB, kWindowBroochC})
    {
        tb_Item_Classify classify = Testing::EnhanceClassifyRow(id, 52);
        // f6 holds the position letter as a character code: 97 is 'a', so A, B and C get 97, 98
        // and 99. This relies on the three ids being consecutive.
        classify.f6 = static_cast<uint8_t>(97 + (id - kWindowBroochA));
        rows.classifications.push_back(classify);
        tb_Item brooch = Testing::EnhanceItemRow(id, id, grade++);
        brooch.linkedKind = 6;
        // The series, and the leading digit of 74123. All three brooches need the same value to
        // form a set.
        brooch.linkedValue = 7;
        rows.items.push_back(brooch);
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(id, u"Brooch " + std::u16string(1, u'a' + (id - kWindowBroochA)),
                                                             u"brooch"));
    }
    Tb_Broach_Set set;
    set.id = kBroochSetRow;
    // The row's fields reach the movie separately: effectTextId as "Reed effect", f5 as the name
    // "Reed Set", and text as the picture name "reedset.png".
    set.effectTextId = 60101;
    set.f5 = 60100;
    set.text = u"reedset";
    rows.broochSets = {set};
    // Only brooch A has an extraction row, so the extraction test puts that one on the coat.
    rows.itemExtractions = {tb_item_extraction{kWindowBroochA, 500}};
    return rows;
}

class BroachDialogTest : public Testing::DialogFixture<BroachDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The tests meet 60001 as the question before a drop is sent, 60004 as the refusal of a
        // wrong letter and 60005 as the refusal when the position before is empty.
        for (const uint16_t id : {60001, 60004, 60005, 60007})
            popups[id] = Testing::PopUpRow(id, 2, id, 0, {1, 2, 0});
        uiStrings[1] = u"Ok";
        uiStrings[2] = u"Cancel";
        uiStrings[60100] = u"Reed Set";
        uiStrings[60101] = u"Reed effect";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
    }
    void TearDown() override
    {
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        // The manager is a singleton and every test uses the same coat id, so a record left behind
        // would fill sockets that the next test expects to be empty.
        CMyBroachManager::GetInstance().ClearAll();
        DialogFixture::TearDown();
    }
    // The coat at costume slot 3 with its socket states, shown by the window as the menu opens it.
    BroachDialog_cl* ShowCoat(const std::string& sockets)
    {
        STItemInfo coat = Testing::ItemRecord(kBroochCoat, kBroochCoatId);
        // One character per socket, 15 in all, in server order: "000000000111000" has its ones at
        // 9, 10 and 11, where the set test puts its brooches.
        coat.broochSockets = sockets;
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value. Callers check the returned dialog themselves.
        EXPECT_TRUE(inventory->UpdateSlotItem(4, 3, coat));
        // The window has to know its item before it opens, since opening is what shows the coat.
        panel->Find<BroachDialog_cl>()->SetBroochItem(kBroochCoatId);
        return Open();
    }
    VUserInterfaceItem* Brooch(int32_t slot, uint32_t id)
    {
        // The server id is 8900 plus the slot, so brooches in different slots stay distinct; using
        // a slot again would replace what it holds.
        EXPECT_TRUE(inventory->UpdateSlotItem(2, slot, Testing::ItemRecord(static_cast<int32_t>(id), 8900 + slot)));
        // Returns the inventory's own slot, so a mark that the window sets later can be read
        // through this pointer.
        return inventory->GetSlot(2, slot);
    }
    std::vector<std::string> Last(const char* function) const
    {
        const auto calls = Calls(BroachDialog_cl::kRootClip, function);
        return calls.empty() ? std::vector<std::string>{} : calls.back();
    }
    std::vector<std::string> RowCall(const char* function, int32_t row) const
    {
        std::vector<std::string> last;
        // Keeps the last call whose first argument is the row, compared as text. It fits only
        // movie functions that take the row first, as call[0] is read without a check.
        for (const auto& call : Calls(BroachDialog_cl::kRootClip, function))
            if (call[0] == std::to_string(row)) last = call;
        return last;
    }

    const Testing::CharacterTables tables{BroochWindowRows()};
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(BroachDialogTest, TheMiddleRowsSwapTheirServerGroups)
{
    // Three slots make a row, so UI slot 6 is position 0 of row 2, which is server group 3: 3 x 3
    // + 0 = 9. Slot 8 becomes 11 the same way, and anything outside 0 to 14 gives -1.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {5, 5}, {6, 9}, {8, 11}, {9, 6}, {11, 8}, {12, 12},
                                                 {14, 14}, {-1, -1}, {15, -1}};
    for (const auto& [ui, server] : cases)
        EXPECT_EQ(BroachDialog_cl::ToServerSlot(ui), server) << ui;
    // Swapping two rows undoes itself, so the one function also turns a server socket back into a
    // UI slot.
    for (int32_t ui = 0; ui < BroachDialog_cl::kSocketCount; ++ui)
        EXPECT_EQ(BroachDialog_cl::ToServerSlot(BroachDialog_cl::ToServerSlot(ui)), ui) << "its own inverse";
}

TEST_F(BroachDialogTest, ThreeBroochesOfOneSeriesFormTheSetFoundByItsLow16Bits)
{
    // The first argument is the set digit, the server group plus one. The full code comes back,
    // not the shortened row id: 70000 + 4000 + 100 + 20 + 3 = 74123.
    EXPECT_EQ(BroachDialog_cl::GetBroochSetId(4, kWindowBroochA, kWindowBroochB, kWindowBroochC), kBroochSetCode);
    EXPECT_EQ(BroachDialog_cl::GetBroochSetId(4, kWindowBroochA, 0, kWindowBroochC), 0) << "an empty position";
    // Digit 6 makes 76123, whose low 16 bits are 10587; no set row has that id.
    EXPECT_EQ(BroachDialog_cl::GetBroochSetId(6, kWindowBroochA, kWindowBroochB, kWindowBroochC), 0) << "no such row";
    STBroochInfo record;
    record.itemServerId = kBroochCoatId;
    // The record counts in server sockets: 9 to 11 are group 3, which the window shows in UI slots
    // 6 to 8.
    record.broochIds[9] = kWindowBroochA;
    record.broochIds[10] = kWindowBroochB;
    record.broochIds[11] = kWindowBroochC;
    // Has to happen before ShowCoat, so that the brooches are known when the window fills its
    // rows.
    CMyBroachManager::GetInstance().SetBroachInfo(&record);
    BroachDialog_cl* dialog = ShowCoat("000000000111000");
    ASSERT_TRUE(dialog && dialog->IsOpen());
    EXPECT_EQ(RowCall("SetBroochSetType", 2), (std::vector<std::string>{"2", "2", "Reed Set", "reedset.png"}))
        << "UI row 2 shows server group 3, its grade the last brooch's minus one";
    EXPECT_EQ(RowCall("SetBroochSetEffectText", 2), (std::vector<std::string>{"2", "Reed effect"}));
    EXPECT_EQ(Last("SetVisibleSetEffectBtn"), std::vector<std::string>{"true"});
    EXPECT_EQ(RowCall("SetBroochType", 2), (std::vector<std::string>{"2", "4", "3", "true"}));
    // GetSocket takes the UI slot, so 6 here is the brooch stored at server socket 9.
    EXPECT_FALSE(dialog->GetSocket(6).IsEmpty());
    EXPECT_EQ(inventory->GetSlot(4, 3)->GetInUseMark(), 1) << "the shown item is held";
}

TEST_F(BroachDialogTest, ADropNeedsItsPositionLetterAndABroochBeforeIt)
{
    // Only the sockets 0 to 2 are open, with no brooch record for the coat, so position 1 has no
    // predecessor and slot 3 is closed.
    BroachDialog_cl* dialog = ShowCoat("111000000000000");
    ASSERT_TRUE(dialog && dialog->IsOpen());
    struct Case
    {
        const char* name;
        uint32_t brooch;
        int32_t uiSlot;
        int32_t box;
    };
    // Each case breaks one rule only. Brooch A has the right letter for slot 3, the first position
    // of its row, so the closed socket alone refuses it, and none of the popups is expected.
    const Case cases[] = {
        {"letter b on position 0", kWindowBroochB, 0, 60004},
        {"position 1 without a brooch at 0", kWindowBroochB, 1, 60005},
        {"a locked or closed socket", kWindowBroochA, 3, 0},
    };
    int32_t slot = 0;
    for (const Case& c : cases)
    {
        // Clears the box of the case before, so the id read below belongs to this drop.
        GetMessageBox()->RemoveCurrentMessageBox();
        EXPECT_FALSE(dialog->DropItem(Brooch(slot++, c.brooch), c.uiSlot)) << c.name;
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.box) << c.name;
    }
}

TEST_F(BroachDialogTest, AConfirmedDropSendsBothPlacesAndACancelledOneClearsThePreviewAndTheMark)
{
    BroachDialog_cl* dialog = ShowCoat("111000000000000");
    ASSERT_TRUE(dialog && dialog->IsOpen());
    VUserInterfaceItem* brooch = Brooch(5, kWindowBroochA);
    // True means only that the question is up: the preview and the mark are already set, but
    // nothing is sent before the answer.
    ASSERT_TRUE(dialog->DropItem(brooch, 0));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 60001);
    EXPECT_FALSE(dialog->GetSocket(0).IsEmpty()) << "the preview";
    EXPECT_EQ(brooch->GetInUseMark(), 1);
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_TRUE(dialog->GetSocket(0).IsEmpty());
    EXPECT_EQ(brooch->GetInUseMark(), 0);
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
    // Dropping the same brooch on the same socket again works only if the cancelled drop has let
    // go of both.
    ASSERT_TRUE(dialog->DropItem(brooch, 0));
    GetMessageBox()->AnswerCurrent(true);
    auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 32);
    Testing::PeerReader fields = sent[0].Reader();
    // The order is the coat's kind and slot (4, 3), the brooch's kind and slot (2, 5), then the
    // server socket. Row 0 is not swapped, so the socket number is the same on both sides.
    EXPECT_EQ(fields.U8(), 4);
    EXPECT_EQ(fields.U16(), 3);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 5);
    EXPECT_EQ(fields.U8(), 0) << "UI slot 0 is server socket 0";
    // The names gathered for the drop are still held after the request has gone out.
    EXPECT_EQ(dialog->GetPendingEquip().names[BroachDialog_cl::PendingEquip::kTargetName], u"Marsh Coat");
}

TEST_F(BroachDialogTest, TheExtractionRequestNamesThePlaceTheItemHasNowNotThePlaceItWasShownAt)
{
    STBroochInfo worn;
    worn.itemServerId = kBroochCoatId;
    worn.broochIds[0] = kWindowBroochA;
    CMyBroachManager::GetInstance().SetBroachInfo(&worn);
    BroachDialog_cl* dialog = ShowCoat("100000000000000");
    ASSERT_TRUE(dialog && dialog->IsOpen());
    // The coat moves from costume slot 3 to slot 6 without the window being told.
    const STItemInfo coat = inventory->GetSlot(4, 3)->GetItem();
    // The record was copied just above because clearing the slot would lose it. It keeps its
    // server id when it is put into slot 6, which is how the window can still find the coat.
    inventory->ClearSlot(4, 3, false);
    ASSERT_TRUE(inventory->UpdateSlotItem(4, 6, coat));
    // The first click only brings up the extraction popup; the request goes out with the choice
    // made in it.
    ASSERT_TRUE(DialogMovie()->CallExternal("onClickBroochExtraction", {}));
    ASSERT_FALSE(Last("SetExtractionPopup").empty());
    ASSERT_TRUE(DialogMovie()->CallExternal("onClickExtractionZeny", {}));
    auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 24);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), 4);
    // A place remembered from the opening would give 3 here, so the slot has to be looked up when
    // the request is sent.
    EXPECT_EQ(fields.U16(), 6) << "the coat's slot now";
}
} // namespace
