// The restore window over the shipped "Fixing" movie: only a destroyed item of the three inventory tabs with
// restores left is taken, a second drop gives the first item back, the name shows " + level" only above 0 and the
// preview the grade plus one; the confirmation sends both places, a material gone by then closes the window
// without a request; the reply's effect holds the item-process lock, its end makes the item whole, and closing
// during the effect gives the lock back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// Drives the restore window the way a player would, with a real inventory panel behind it. The
// fixture opens the window from a hammer in kind 2, slot 9, and the tests put swords in other
// slots and drop them. Button clicks and the effect's end enter through the movie's callbacks,
// while the server's reply is a direct call to ResultItemRestore. Results are read from the
// recorded movie calls, the in-use marks, the panel's slot mode and lock, and the messages that
// reach the peer.
constexpr uint32_t kBrokenSword = 93001;
constexpr uint32_t kRestoreHammer = 93002; // the restore item

// EnhanceItemRow points each item at the script row of its own id, so both lists must use the same
// ids. The sword has grade 0, which is why the preview is expected to show grade 1.
Testing::CharacterTableRows FixingRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    rows.items = {Testing::EnhanceItemRow(kBrokenSword, 1, 0), Testing::EnhanceItemRow(kRestoreHammer, 1, 1)};
    // A sword that was restored 3 times has none left and is refused; one restored once is still
    // taken.
    rows.items[0].f65_66[1] = 3; // restores at most
    rows.itemScripts = {Testing::EnhanceScriptRow(kBrokenSword, u"Sword", u"sword"),
                        Testing::EnhanceScriptRow(kRestoreHammer, u"Hammer", u"hammer")};
    return rows;
}

// Condition 2 marks the sword as destroyed and 0 as whole. The restores argument counts those
// already used, not those left, and the server id is what the reply names.
STItemInfo Broken(int64_t serverId, uint8_t level, uint8_t restores = 0)
{
    STItemInfo item = Testing::ItemRecord(kBrokenSword, serverId);
    item.condition = 2;
    item.upgradeLevel = level;
    item.restoreCount = restores;
    return item;
}

class ItemFixingDialogTest : public Testing::DialogFixture<ItemFixingDialog_cl>
{
protected:
    // The hammer must lie in the inventory before OpenForMaterial, which takes its slot. The two
    // updates afterwards let the movie come up, so the tests start with a window that can already
    // be called.
    void SetUp() override
    {
        DialogFixture::SetUp();
        popups[18005] = Testing::PopUpRow(18005, 2, 18005, 0, {1, 2, 0});
        uiStrings[1] = u"Ok";
        uiStrings[2] = u"Cancel";
        uiStrings[18005] = u"Restore {0}? {1} left.";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 9, Testing::ItemRecord(kRestoreHammer, 8009, 1)));
        ASSERT_TRUE(ItemFixingDialog_cl::OpenForMaterial(*inventory->GetSlot(2, 9)));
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
    // Hands back the inventory's own slot, so a test can later read the mark the dialog set on it.
    // It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    VUserInterfaceItem* Put(int32_t kind, int32_t slot, const STItemInfo& item)
    {
        EXPECT_TRUE(inventory->UpdateSlotItem(kind, slot, item));
        return inventory->GetSlot(kind, slot);
    }
    // Goes through the movie instead of calling the handler, so the registration of the callback's
    // name is covered as well.
    bool Call(const char* name)
    {
        return dialog->GetMovieValue(ItemFixingDialog_cl::kRootClip).GetMovie()->CallExternal(name, {});
    }
    // A function that was never called gives an empty list, so comparing the whole list fails
    // plainly. Taking an element needs an earlier call.
    std::vector<std::string> Last(const char* function) const
    {
        const auto calls = Calls(ItemFixingDialog_cl::kRootClip, function);
        return calls.empty() ? std::vector<std::string>{} : calls.back();
    }

    // As a member this exists before SetUp runs, so the rows are in place when the window opens.
    const Testing::CharacterTables tables{FixingRows()};
    InventoryDialog_cl* inventory = nullptr;
    ItemFixingDialog_cl* dialog = nullptr;
};

TEST_F(ItemFixingDialogTest, OnlyADestroyedInventoryItemWithRestoresLeftIsTakenAndItsNameShowsItsLevel)
{
    // The second argument is compared with itself and so left open; the other three are fixed.
    EXPECT_EQ(Last("SetFixingItem"), (std::vector<std::string>{"hammer.png", Last("SetFixingItem")[1], "Hammer", "1/1"}));
    EXPECT_EQ(panel->GetSlotMode(), ItemFixingDialog_cl::kSlotMode);
    STItemInfo whole = Broken(7001, 0);
    // Differs from an accepted sword in its condition alone, so nothing else can be the reason for
    // the refusal.
    whole.condition = 0;
    struct Case
    {
        const char* name;
        int32_t kind;
        STItemInfo item;
        bool taken;
        std::string shown;
    };
    // Each refused case breaks one rule. The two accepted ones come last and in this order,
    // because the drop at level 0 has to push out the sword at level 3.
    const Case cases[] = {
        {"whole", 2, whole, false, ""},
        {"no restores left", 2, Broken(7002, 0, 3), false, ""},
        {"in the bank", 5, Broken(7003, 0), false, ""},
        {"at level 3", 2, Broken(7004, 3, 1), true, "Sword + 3"},
        {"at level 0", 4, Broken(7005, 0), true, "Sword"},
    };
    // Counts up on every case, so the sword at level 3, the fourth case, lies in slot 3. The check
    // after the loop relies on that, and slot 9 stays the hammer's.
    int32_t slot = 0;
    for (const Case& c : cases)
    {
        VUserInterfaceItem* source = c.kind == 5 ? nullptr : Put(c.kind, slot, c.item);
        VUserInterfaceItem bankItem;
        if (!source)
        {
            // Kind 5 is not put into the inventory window, so this case builds a slot of its own
            // that carries the kind.
            bankItem.Init(2, 0, 0, c.item, 5, false);
            source = &bankItem;
        }
        EXPECT_EQ(dialog->DropItem(source, -1), c.taken) << c.name;
        if (c.taken)
        {
            EXPECT_EQ(Last("SetFixingTargetItemName")[0], c.shown) << c.name;
            EXPECT_EQ(Last("SetResultItemInfo"), (std::vector<std::string>{"sword.png", "1", c.shown})) << "grade + 1";
            EXPECT_EQ(source->GetInUseMark(), 1) << c.name;
        }
        ++slot;
    }
    EXPECT_EQ(inventory->GetSlot(2, 3)->GetInUseMark(), 0) << "the second drop gave the first item back";
}

TEST_F(ItemFixingDialogTest, TheConfirmationSendsBothPlacesAndAMaterialGoneByThenClosesWithoutARequest)
{
    ASSERT_TRUE(dialog->DropItem(Put(2, 4, Broken(7004, 3, 1)), -1));
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_TRUE(Call("onClickFixingEvent"));
    EXPECT_EQ(box->GetCurrentBoxId(), 18005);
    box->AnswerCurrent(false);
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty()) << "cancelled";
    ASSERT_TRUE(Call("onClickFixingEvent"));
    box->AnswerCurrent(true);
    auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 34);
    // The target's kind and slot come first (2, 4), then the hammer's (2, 9); the unseal request
    // has them the other way round.
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 4);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 9);
    ASSERT_TRUE(Call("onClickFixingEvent"));
    // The hammer goes after the box opened and before it is answered, so the check has to happen
    // at the answer and not only at the click.
    inventory->ClearSlot(2, 9, false);
    box->AnswerCurrent(true);
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(inventory->GetSlot(2, 4)->GetInUseMark(), 0);
    EXPECT_EQ(panel->GetSlotMode(), 0);
}

TEST_F(ItemFixingDialogTest, TheEffectHoldsTheLockItsEndMakesTheItemWholeAndClosingMidEffectGivesTheLockBack)
{
    ASSERT_TRUE(dialog->DropItem(Put(2, 4, Broken(7004, 3, 1)), -1));
    // The reply names the sword by server id and carries the new count, 2 in place of 1.
    dialog->ResultItemRestore(7004, 2);
    EXPECT_TRUE(panel->IsItemProcessLocked());
    EXPECT_EQ(inventory->GetSlot(2, 4)->GetItem().condition, 2) << "written back at the effect's end";
    ASSERT_TRUE(Call("onFixingEffectEnd"));
    EXPECT_FALSE(panel->IsItemProcessLocked());
    EXPECT_EQ(inventory->GetSlot(2, 4)->GetItem().condition, 0);
    EXPECT_EQ(inventory->GetSlot(2, 4)->GetItem().restoreCount, 2);
    EXPECT_TRUE(dialog->GetTarget().IsEmpty());
    EXPECT_TRUE(dialog->IsOpen()) << "a hammer is left";
    ASSERT_TRUE(dialog->DropItem(Put(2, 5, Broken(7005, 0)), -1));
    dialog->ResultItemRestore(7005, 1);
    // Toggling the open window closes it, and onFixingEffectEnd is not called this time, so the
    // closing itself must release the lock and the mark.
    panel->Toggle(ItemFixingDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(panel->IsItemProcessLocked()) << "closing during the effect gives the lock back";
    EXPECT_EQ(inventory->GetSlot(2, 5)->GetInUseMark(), 0);
}
} // namespace
