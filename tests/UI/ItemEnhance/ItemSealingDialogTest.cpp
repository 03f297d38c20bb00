// The unseal window over the shipped "sealing" movie: an item outside the inventory tabs is refused with pop-up
// 18074 and a damaged one with 18075, one that is not sealed silently; the request names the material first; the
// reply unseals the inventory's item at once, and the effect's end with no unsealing item left closes the window
// and gives the item-process lock back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// Runs the unseal window against a real inventory, opened from a key in kind 2, slot 9. One test
// drops items that must be refused and watches the message box; the other follows a single cloak
// from the drop through confirmation, request and reply to the end of the effect. The reply is a
// direct call to ResultItemUnseal, and the clicks and the effect's end come in through the movie.
// The order matters in the second test, since the lock lasts from the reply to the effect's end.
constexpr uint32_t kSealedCloak = 94001;
constexpr uint32_t kUnsealKey = 94002; // the unsealing item

Testing::CharacterTableRows SealingRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    rows.items = {Testing::EnhanceItemRow(kSealedCloak, 1, 2), Testing::EnhanceItemRow(kUnsealKey, 1, 1)};
    // Index 0 of the pair is the unseal limit; the restore limit sits at index 1.
    rows.items[0].f65_66[0] = 2; // unseals at most
    // Measured against this, a cloak with durability 60 is damaged and one with 100 is whole.
    rows.items[0].maxDurability = 100;
    rows.itemScripts = {Testing::EnhanceScriptRow(kSealedCloak, u"Cloak", u"cloak"),
                        Testing::EnhanceScriptRow(kUnsealKey, u"Key", u"key")};
    return rows;
}

// The default durability equals the row's maximum, so a plain call gives a cloak the window
// accepts. Each refused case then changes one thing only.
STItemInfo Sealed(int64_t serverId, uint8_t durability = 100)
{
    STItemInfo item = Testing::ItemRecord(kSealedCloak, serverId);
    item.sealed = 1;
    item.durability = durability;
    return item;
}

class ItemSealingDialogTest : public Testing::DialogFixture<ItemSealingDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // All three rows use text 18030, so only the box id tells a refusal from the confirmation.
        for (const uint16_t id : {18030, 18074, 18075})
            popups[id] = Testing::PopUpRow(id, 2, 18030, 0, {1, 2, 0});
        uiStrings[1] = u"Ok";
        uiStrings[2] = u"Cancel";
        uiStrings[18030] = u"Unseal {0}? {1} left.";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 9, Testing::ItemRecord(kUnsealKey, 8009, 1)));
        ASSERT_TRUE(ItemSealingDialog_cl::OpenForMaterial(*inventory->GetSlot(2, 9)));
        PumpAndUpdate();
        PumpAndUpdate();
        dialog = Dialog();
        ASSERT_TRUE(dialog->IsOpen());
    }
    void TearDown() override
    {
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        DialogFixture::TearDown();
    }
    // Fills tab 2 only; slot 9 there belongs to the key and must stay free of cloaks.
    VUserInterfaceItem* Put(int32_t slot, const STItemInfo& item)
    {
        EXPECT_TRUE(inventory->UpdateSlotItem(2, slot, item));
        return inventory->GetSlot(2, slot);
    }
    // Raises the callback from the movie's side, so a handler that is not registered under this
    // name would show up as a failed test.
    bool Call(const char* name)
    {
        return dialog->GetMovieValue(ItemSealingDialog_cl::kRootClip).GetMovie()->CallExternal(name, {});
    }

    const Testing::CharacterTables tables{SealingRows()};
    InventoryDialog_cl* inventory = nullptr;
    ItemSealingDialog_cl* dialog = nullptr;
};

TEST_F(ItemSealingDialogTest, ABankItemAndADamagedItemAreRefusedWithTheirPopupsAndAnUnsealedOneSilently)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    VUserInterfaceItem bankItem;
    // Sealed and undamaged, so its place, kind 5, is the one thing wrong with it.
    bankItem.Init(2, 0, 0, Sealed(7001), 5, false);
    STItemInfo open = Sealed(7003);
    open.sealed = 0;
    struct Case
    {
        const char* name;
        VUserInterfaceItem* source;
        int32_t popup;
    };
    // A popup of -1 means that no box may appear. Both inventory cloaks are already in their slots
    // when the loop starts.
    const Case cases[] = {
        {"in the bank", &bankItem, 18074},
        {"damaged", Put(1, Sealed(7002, 60)), 18075},
        {"not sealed", Put(2, open), -1},
    };
    for (const Case& c : cases)
    {
        // Takes away the box of the case before, so that an old 18074 cannot pass for a new
        // answer.
        box->RemoveCurrentMessageBox();
        // Whatever id is reported without a new box is the measure for the silent case, so no
        // particular value is assumed.
        const int32_t before = box->GetCurrentBoxId();
        EXPECT_FALSE(dialog->DropItem(c.source, -1)) << c.name;
        EXPECT_EQ(box->GetCurrentBoxId(), c.popup < 0 ? before : c.popup) << c.name;
        EXPECT_TRUE(dialog->GetTarget().IsEmpty()) << c.name;
    }
}

TEST_F(ItemSealingDialogTest, TheRequestNamesTheMaterialFirstAndTheReplyUnsealsAtOnce)
{
    ASSERT_TRUE(dialog->DropItem(Put(4, Sealed(7004)), -1));
    ASSERT_TRUE(Call("onClickSealingPopupItemSealingBtn"));
    GetMessageBox()->AnswerCurrent(true);
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 36);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 9) << "the material first";
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 4);
    // The cloak is changed here, before the effect has ended, whereas the restore window waits for
    // its effect. Only the lock stays until then.
    dialog->ResultItemUnseal(7004, 1);
    const STItemInfo& item = inventory->GetSlot(2, 4)->GetItem();
    EXPECT_EQ(item.sealed, 0);
    EXPECT_EQ(item.unsealCount, 1);
    EXPECT_TRUE(panel->IsItemProcessLocked());
    // The test takes the key away itself, and must do so before the effect's end, where the window
    // decides whether to stay open. With the key still in slot 9 it would have something left to
    // unseal with.
    inventory->ClearSlot(2, 9, false);
    ASSERT_TRUE(Call("onShowSealingEffectEnd"));
    EXPECT_FALSE(dialog->IsOpen()) << "no unsealing item is left";
    EXPECT_FALSE(panel->IsItemProcessLocked());
    EXPECT_EQ(inventory->GetSlot(2, 4)->GetInUseMark(), 0);
}
} // namespace
