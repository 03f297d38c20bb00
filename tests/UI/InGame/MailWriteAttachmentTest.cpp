// The mail writing window's attachments over the shipped "mailwrite" movie: an item dragged from the inventory
// fills a slot, marks the inventory's item in use and raises the postage; a bound item is refused with its chat
// line and a slot dragged from the quick-slot bar or outside the five slots silently; an item that left the
// inventory before the send is neither sent nor charged for; a receiver shorter than two characters keeps the
// window and what was written; while open the window takes the inventory's clicks, the body's focus holds the
// panel's text input until it leaves or the window closes, and the money box offers all the money held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
constexpr uint32_t kMailedRing = 94101;
constexpr int32_t kCommonKind = 2;

Testing::CharacterTableRows AttachmentRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    rows.items = {Testing::EnhanceItemRow(kMailedRing, 1)};
    rows.itemScripts = {Testing::EnhanceScriptRow(kMailedRing, u"Ring", u"ring")};
    return rows;
}

class MailWriteAttachmentTest : public Testing::DialogFixture<MailWriteDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        for (const uint16_t id : {2267, 55302})
            popups[id] = Testing::PopUpRow(id, 1);
        uiStrings[55304] = u"That item cannot be mailed.";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        // No trade password asked: a mail of value goes at once.
        CServerOptionManager::GetInstance().Release();
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        inventory->SetMoney(100'000);
        for (int32_t slot = 0; slot < 3; ++slot)
            ASSERT_TRUE(inventory->UpdateSlotItem(kCommonKind, slot, Testing::ItemRecord(kMailedRing, 700 + slot, 2)));
        writer = Open();
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->IsOpen());
    }
    void TearDown() override
    {
        inventory->ClearKind(kCommonKind);
        inventory->SetMoney(0);
        DialogFixture::TearDown();
    }
    VUserInterfaceItem* Held(int32_t slot) const { return inventory->GetSlot(kCommonKind, slot); }

    const Testing::CharacterTables tables{AttachmentRows()};
    InventoryDialog_cl* inventory = nullptr;
    MailWriteDialog_cl* writer = nullptr;
};

TEST_F(MailWriteAttachmentTest, AnAttachedItemIsMarkedInUseAndRaisesThePostage)
{
    writer->SetSendMoney(1000);
    ASSERT_TRUE(writer->DropItem(Held(0), 0));
    EXPECT_EQ(writer->GetPostage(), 650);
    EXPECT_EQ(LastCall("SetCommissionMoney"), (std::vector<std::string>{"650"}));
    EXPECT_EQ(Held(0)->GetInUseMark(), 1);
    EXPECT_NE(writer->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen, 0u)
        << "the dropped item's tooltip shows";
    ASSERT_TRUE(writer->DropItem(Held(1), 0)) << "another item on the same slot";
    EXPECT_EQ(Held(0)->GetInUseMark(), 0) << "the first item is free again";
    EXPECT_EQ(Held(1)->GetInUseMark(), 1);
    writer->RemoveItemFromSlot(0);
    EXPECT_EQ(Held(1)->GetInUseMark(), 0);
    EXPECT_EQ(writer->GetPostage(), 150);
}

TEST_F(MailWriteAttachmentTest, RefusedDropsLeaveTheSlotsEmpty)
{
    STItemInfo bound = Testing::ItemRecord(kMailedRing, 800);
    bound.sealed = 1;
    ASSERT_TRUE(inventory->UpdateSlotItem(kCommonKind, 5, bound));
    EXPECT_FALSE(writer->DropItem(Held(5), 0));
    EXPECT_FALSE(writer->DropItem(Held(0), 5)) << "outside the five slots";
    EXPECT_FALSE(writer->DropItem(Held(0), -1));
    EXPECT_FALSE(writer->DropItem(nullptr, 0));
    EXPECT_EQ(writer->CountAttachments(), 0);
    EXPECT_EQ(Held(0)->GetInUseMark(), 0);
}

TEST_F(MailWriteAttachmentTest, AnItemThatLeftTheInventoryIsNeitherSentNorCharged)
{
    ASSERT_TRUE(writer->DropItem(Held(0), 0));
    ASSERT_TRUE(writer->DropItem(Held(2), 1));
    ASSERT_TRUE(inventory->UpdateSlotItem(kCommonKind, 2, STItemInfo::Zeroed()));
    // Two attachments cost 1,300; the one left costs 600.
    inventory->SetMoney(700);
    writer->OnSend(u"Ash", u"Hi", u"a ring");
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 3);
    Testing::PeerReader fields = sent[0].Reader();
    fields.U32();
    EXPECT_EQ(fields.WStr(), u"Ash");
    fields.WStr();
    fields.WStr();
    EXPECT_EQ(fields.U64(), 0u);
    EXPECT_EQ(fields.U8(), kCommonKind);
    EXPECT_EQ(fields.U16(), 0u);
    EXPECT_EQ(fields.U16(), 2u);
    EXPECT_EQ(fields.U8(), MailWriteDialog_cl::kEmptyAttachmentKind) << "the item that left stays behind";
    EXPECT_FALSE(writer->IsOpen());
}

TEST_F(MailWriteAttachmentTest, ATooShortReceiverKeepsTheWindowAndWhatWasWritten)
{
    writer->SetSendMoney(10);
    writer->OnSend(u"A", u"Hi", u"there");
    EXPECT_TRUE(GetMessageBox()->IsOpen(2267));
    EXPECT_TRUE(writer->IsOpen());
    EXPECT_EQ(writer->GetMoney(), 10);
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
}

TEST_F(MailWriteAttachmentTest, WhileOpenTheWindowTakesTheInventoryClicksAndTheBodysFocusTheTextInput)
{
    EXPECT_EQ(panel->GetInventoryClickMode(), MailWriteDialog_cl::kInventoryClickMail);
    ASSERT_TRUE(DialogMovie()->CallExternal("onInputContentFocusIn", {}));
    EXPECT_TRUE(writer->HasContentFocus());
    EXPECT_TRUE(panel->IsTextFocus());
    ASSERT_TRUE(DialogMovie()->CallExternal("onInputContentFocusOut", {}));
    EXPECT_FALSE(panel->IsTextFocus());
    ASSERT_TRUE(DialogMovie()->CallExternal("onInputContentFocusIn", {}));
    panel->Toggle(MailWriteDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(writer->IsOpen());
    EXPECT_FALSE(writer->HasContentFocus());
    EXPECT_FALSE(panel->IsTextFocus()) << "closing with the body focused gives the text input back";
    EXPECT_EQ(panel->GetInventoryClickMode(), InGamePanel_cl::kInventoryClickNormal);
}

TEST_F(MailWriteAttachmentTest, TheMoneyBoxOffersAllTheMoneyHeldBeyondThirtyTwoBits)
{
    inventory->SetMoney(3'000'000'000);
    ASSERT_TRUE(DialogMovie()->CallExternal("onMailWriteClickInputSendMoney", {}));
    const std::vector<std::string> box = LastCall("DivideBoxOpen");
    ASSERT_EQ(box.size(), 4u);
    EXPECT_EQ(box[0], "29");
    EXPECT_EQ(box[1], "-1");
    EXPECT_EQ(box[2], "3000000000");
    EXPECT_TRUE(writer->OnDivideBoxOK(2'500'000'000));
    EXPECT_EQ(writer->GetMoney(), 2'500'000'000);
}
} // namespace
