// The bank window over its shipped movie and the real panel, its requests as the server receives them over
// loopback: both kinds of a tab reach the same slots; a drop on the last position of the third page names slot 143;
// the money box sends the deposit and a split's box sends no money; an item the server takes away before the first
// opening leaves no slot behind; a missing menu label keeps neither the pages nor the other labels from the movie;
// the expansion asks for the step after the units open, and the expansion texts reach the movie last unit first.
#include <gtest/gtest.h>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr int32_t kBankPotion = 83101; // stacks to 20, common tab
constexpr int32_t kBankSword = 83102;  // does not stack, common tab
constexpr int32_t kBankTicket = 83103; // the cost item of an expansion step
constexpr int32_t kBankHelm = 83104;   // needs level 50

// Fills just the three fields the tests tell items apart by; the rest keep the record's defaults.
STItemInfo BankRecord(int32_t itemId, int16_t count, int64_t serverId)
{
    STItemInfo item;
    item.itemId = itemId;
    item.count = count;
    item.serverId = serverId;
    return item;
}

// Holds the bank and the inventory of one panel, because most drops and splits run between the
// two. Tests put items straight into the slots, trigger actions by method or movie callback, and
// then check the recorded movie calls, the current message box or the messages the peer received.
class BankDialogTest : public Testing::DialogFixture<BankDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[405] = u"Split";
        uiStrings[339] = u"Level {0}";
        // GetCurrentBoxId is compared with 328, 37705 and 52010 from this list. The rows need to
        // exist before a refused action asks for its box.
        for (const uint16_t id : {51, 327, 328, 330, 52010, 37704, 37705})
        {
            popups[id].id = id;
            popups[id].buttonCount = 2;
        }
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        bank = FindDialog<BankDialog_cl>();
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(bank, nullptr);
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        // Slots are emptied while the dialogs still exist; the base TearDown comes last.
        bank->ResetAllSlots();
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        DialogFixture::TearDown();
    }
    // Builds the table rows for the tables member, which is constructed before SetUp runs. Each
    // item uses its own id as script id, but only the ticket gets a script row, which is where the
    // expansion's icon name comes from.
    static Testing::CharacterTableRows Rows()
    {
        Testing::CharacterTableRows rows;
        tb_Item_Classify common;
        common.id = 1;
        rows.classifications = {common};
        const auto item = [](int32_t id, uint16_t maxStack)
        {
            tb_Item row;
            row.id = static_cast<uint32_t>(id);
            row.Item_Classify = 1;
            row.maxStack = maxStack;
            row.Item_Script_ID = static_cast<uint32_t>(id);
            return row;
        };
        rows.items = {item(kBankPotion, 20), item(kBankSword, 1), item(kBankTicket, 1), item(kBankHelm, 1)};
        // Gives the level to the last item in the list above, the helm. An item appended after it
        // would take the level instead.
        rows.items.back().requiredLevel = 50;
        tb_item_script ticket;
        ticket.id = kBankTicket;
        ticket.iconName = u"Icon/Item/Ticket";
        ticket.itemName = u"Ticket";
        rows.itemScripts = {ticket};
        // Step 1 of tab 0 needs level 5 and the ticket; step 2 needs level 1 and costs money.
        tb_Bank_Slot_Extend first;
        // The row id is the step number. There is no row for step 0, so its position on the page
        // gets neither text nor icon.
        first.id = 1;
        first.minLevelOption0 = 5;
        first.costKindOption0 = 3;
        first.costValueOption0 = kBankTicket;
        tb_Bank_Slot_Extend second;
        second.id = 2;
        second.minLevelOption0 = 1;
        second.costKindOption0 = 1;
        second.costValueOption0 = 100;
        rows.bankSlotExtends = {first, second};
        return rows;
    }
    VScaleformMovieInstance* BankMovie() const { return bank->GetMovieValue(bank->GetRootClipName()).GetMovie(); }
    // Returns the arguments of the latest call of a function on the bank clip. The placeholder
    // text keeps a function that was never called apart from one called without arguments.
    std::vector<std::string> LastOnBank(const std::string& function) const
    {
        std::vector<std::string> last{"(not called)"};
        for (const auto& call : BankMovie()->InvocationsOn("bankThis"))
            if (call.function == function) last = ArgumentTexts(call.args);
        return last;
    }
    size_t CountOnBank(const std::string& function) const
    {
        size_t count = 0;
        for (const auto& call : BankMovie()->InvocationsOn("bankThis"))
            count += call.function == function;
        return count;
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // Puts an item into the inventory's kind 2 and returns the slot's interface item, which the
    // drop methods take as their source. It uses EXPECT because the ASSERT macros cannot be used
    // in a function that returns a value.
    VUserInterfaceItem* InBag(int32_t slot, const STItemInfo& item)
    {
        EXPECT_TRUE(inventory->UpdateSlotItem(2, slot, item));
        return inventory->GetSlot(2, slot);
    }

    const Testing::CharacterTables tables{Rows()};
    BankDialog_cl* bank = nullptr;
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(BankDialogTest, BothKindsOfATabAddressTheSameSlotsAndOtherKindsNone)
{
    ASSERT_TRUE(bank->AddItem(5, 3, BankRecord(kBankPotion, 4, 900)));
    ASSERT_NE(bank->GetSlot(16, 3), nullptr) << "kind 16 reads what kind 5 wrote";
    EXPECT_EQ(bank->GetSlot(16, 3)->GetItem().serverId, 900);
    // Each bank tab is reached by two kinds, and -1 stands for a kind that is not the bank's. Kind
    // 2 belongs to the inventory, which is why AddItem refuses it below.
    const std::pair<int32_t, int32_t> kTabs[] = {{5, 0}, {16, 0}, {6, 1}, {17, 1}, {14, 2}, {18, 2}, {2, -1}, {15, -1}};
    for (const auto& [kind, tab] : kTabs)
        EXPECT_EQ(BankDialog_cl::TabOfKind(kind), tab) << "kind " << kind;
    EXPECT_FALSE(bank->AddItem(2, 0, BankRecord(kBankPotion, 1, 901))) << "kind 2 is the inventory's";
    // Puts server id 900 a second time into the bank, now in tab 1 at the same position, so the
    // search has two candidates and its order becomes visible.
    ASSERT_TRUE(bank->AddItem(17, 3, BankRecord(kBankPotion, 1, 900)));
    EXPECT_EQ(bank->FindSlotByServerId(900), bank->GetSlot(5, 3)) << "tab 0 is searched first";
}

TEST_F(BankDialogTest, ADropOnTheLastPositionOfTheThirdPageNamesSlot143)
{
    Open();
    // A unit is 12 slots, as the 2 units and 24 slots of the expansion test show. 12 units open
    // 144 slots, so slot 143 is the last open one and ends the third page.
    bank->SetSlotCount(16, 12, 240);
    // The movie counts pages from 1 and the dialog from 0, so 3 becomes page 2.
    ASSERT_TRUE(BankMovie()->CallExternal("BankChangePage", {0, 3}));
    ASSERT_EQ(bank->GetCurrentPage(), 2);
    VUserInterfaceItem* sword = InBag(0, BankRecord(kBankSword, 1, 700));
    // A page has 48 positions, so position 47 on page 2 is slot 2 * 48 + 47 = 143. Position 48
    // would already belong to the next page and is refused below.
    ASSERT_TRUE(bank->DropItem(sword, 47));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 2) << "a move";
    // A move holds two positions, source then target, each made of a one-byte kind, a four-byte
    // item id and a two-byte slot. The target carries the id of the moved item as well.
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U32(), static_cast<uint32_t>(kBankSword));
    EXPECT_EQ(fields.U16(), 0);
    EXPECT_EQ(fields.U8(), 16) << "a drop onto the bank targets kind 16";
    EXPECT_EQ(fields.U32(), static_cast<uint32_t>(kBankSword));
    EXPECT_EQ(fields.U16(), 143);
    EXPECT_FALSE(bank->DropItem(sword, 48)) << "no position 48 on a page";
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BankDialogTest, TheDepositBoxSendsTheMoneyAndASplitsBoxSendsNone)
{
    Open();
    inventory->SetMoney(500);
    ASSERT_TRUE(BankMovie()->CallExternal("onClickDeposit", {}));
    // A money box has no slot and passes -1, with the 500 held as the amount. The split's box
    // further down passes its slot 0 and the stack's 9 in the same places, and its last argument
    // is true instead of false.
    EXPECT_EQ(LastCall("DivideBoxOpen"), (std::vector<std::string>{"2", "-1", "500", "false"}));
    ASSERT_TRUE(Container()->CallExternal("onClickDivideBoxOK", {300, 2}));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 36);
    Testing::PeerReader money = sent[0].Reader();
    EXPECT_EQ(money.U8(), 1) << "direction 1, a deposit";
    EXPECT_EQ(money.U64(), 300u);

    // A deposit box was opened before; the split's box that follows moves no money.
    ASSERT_TRUE(BankMovie()->CallExternal("onClickDeposit", {}));
    // The deposit box opened just before is never confirmed. If its purpose stuck, confirming the
    // split would send 4 as money.
    ASSERT_TRUE(bank->AddItem(16, 0, BankRecord(kBankPotion, 9, 901)));
    ASSERT_TRUE(bank->RightMenuAction(0, 3));
    EXPECT_EQ(LastCall("DivideBoxOpen"), (std::vector<std::string>{"2", "0", "9", "true"}));
    ASSERT_TRUE(Container()->CallExternal("onClickDivideBoxOK", {4, 2}));
    EXPECT_TRUE(Sent().empty()) << "an item count is no money";

    // With nothing in the bank the withdrawal shows a message box instead of asking for an amount.
    bank->SetBankMoney(0);
    ASSERT_TRUE(BankMovie()->CallExternal("onClickWithdrawal", {}));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 37705) << "nothing to withdraw";
}

TEST_F(BankDialogTest, AnItemTakenAwayBeforeTheFirstOpeningLeavesNoSlot)
{
    // The movie is not set up yet, so adding, removing and counting have to work on the slot data
    // alone.
    ASSERT_FALSE(bank->IsMovieSetUp());
    ASSERT_TRUE(bank->AddItem(5, 2, BankRecord(kBankSword, 1, 902)));
    bank->RemoveItem(5, 2);
    EXPECT_EQ(bank->GetSlot(16, 2), nullptr) << "no ghost item";
    ASSERT_TRUE(bank->AddItem(5, 4, BankRecord(kBankPotion, 3, 903)));
    // A count change before the first opening has to reach the stored item too: 3 becomes 2.
    bank->SetItemCount(5, 4, 2);
    ASSERT_NE(bank->GetSlot(5, 4), nullptr);
    EXPECT_EQ(bank->GetSlot(5, 4)->GetItem().count, 2);
}

TEST_F(BankDialogTest, ABankItemTheCharacterCannotUseYetCarriesItsLevelMarkBeforeTheBankOpens)
{
    CObjectMng objects;
    // The limit mark is worked out against the local player, so the player has to exist before the
    // items are added. The helm needs level 50, which this player does not have; the sword asks
    // for no level.
    Testing::MakeLocalPlayer(objects, 7, "me");
    ASSERT_FALSE(bank->IsMovieSetUp());
    ASSERT_TRUE(bank->AddItem(16, 6, BankRecord(kBankHelm, 1, 905)));
    ASSERT_NE(bank->GetSlot(16, 6), nullptr);
    EXPECT_EQ(bank->GetSlot(16, 6)->GetLimitType(), VUserInterfaceSlot::kLimitLevel);
    ASSERT_TRUE(bank->AddItem(16, 7, BankRecord(kBankSword, 1, 906)));
    EXPECT_EQ(bank->GetSlot(16, 7)->GetLimitType(), VUserInterfaceSlot::kLimitNone);
    // The object manager is local to this test and is gone before TearDown runs, so the slots are
    // emptied here while the player still exists.
    bank->ResetAllSlots();
    objects.DeleteAll();
    objects.DestroyMyPlayer();
}

TEST_F(BankDialogTest, ThePageShowsWhatThePanelsSlotModeAllows)
{
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 7, "me");
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(bank->AddItem(16, 2, BankRecord(kBankSword, 1, 907)));
    // The mark depends on the panel's slot mode and is read after RefreshPageSlots recomputes it.
    // Going back to mode 0 has to remove it again, which the second half checks.
    panel->SetSlotMode(1);
    bank->RefreshPageSlots();
    EXPECT_EQ(bank->GetSlot(16, 2)->GetLimitType(), VUserInterfaceSlot::kLimitNotTarget)
        << "an upgrade wants a reinforce row the sword lacks";
    panel->SetSlotMode(0);
    bank->RefreshPageSlots();
    EXPECT_EQ(bank->GetSlot(16, 2)->GetLimitType(), VUserInterfaceSlot::kLimitNone);
    bank->ResetAllSlots();
    objects.DeleteAll();
    objects.DestroyMyPlayer();
}

TEST_F(BankDialogTest, AMissingMenuLabelKeepsNeitherThePagesNorTheOtherLabelsFromTheMovie)
{
    Open(); // text 408, the first label, is missing
    EXPECT_TRUE(bank->IsMovieSetUp());
    EXPECT_EQ(LastOnBank("SetMaxPage"), (std::vector<std::string>{"5"}));
    EXPECT_EQ(CountOnBank("SetInvenText"), 1u);
    ASSERT_TRUE(bank->AddItem(16, 1, BankRecord(kBankPotion, 5, 904)));
    ASSERT_TRUE(bank->OpenRightMenu(1));
    // The arguments are the two labels, then the two entry numbers, then whether each is enabled.
    // Entry 0 comes with an empty label because text 408 is missing, yet it keeps its place and
    // stays usable.
    EXPECT_EQ(LastCall("RightMenuOpen"), (std::vector<std::string>{"", "Split", "0", "3", "true", "true"}))
        << "entry 0 (room in the bag) and entry 3 (a stack of five)";
}

TEST_F(BankDialogTest, TheExpansionAsksForTheStepAfterTheOpenUnitsAndShowsTheLastUnitFirst)
{
    // A page of 48 slots holds 4 units of 12, so 2 open units leave 2 locked on page 0.
    bank->SetSlotCount(16, 2, 24);
    EXPECT_EQ(bank->GetLockedUnitsOnPage(), 2);
    Open();
    // Page 0 of tab 0 with 2 units: positions 3, 2, 1 are steps 2, 1, 0.
    EXPECT_EQ(LastOnBank("SetSlotExpandText"), (std::vector<std::string>{"", "Level 5", "", ""}));
    EXPECT_EQ(LastOnBank("SetSlotExpandIcon"), (std::vector<std::string>{"", "Icon/Item/Ticket.png", "", ""}));
    EXPECT_EQ(LastOnBank("SetSlotExpandColorEnabled"), (std::vector<std::string>{"false", "false", "false", "false"}))
        << "without a local player its level is 0";
    // With units 0 and 1 open, the next step is 1. It needs level 5 and the level counts as 0
    // without a local player, so a box appears and no request goes out.
    ASSERT_TRUE(BankMovie()->CallExternal("onClickBankSlotExpand", {}));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 328) << "step 1 needs level 5";
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(BankMovie()->CallExternal("BankChangePage", {0, 2}));
    // The count runs from the open units to the end of the shown page, not over that page alone:
    // two pages of 4 units less the 2 open ones give 6.
    EXPECT_EQ(bank->GetLockedUnitsOnPage(), 6) << "page 1 of tab 0 with 2 units open";
}
// The same seven potions are dropped on slot 4 in four situations. Sub 3 is a combine, which
// carries a count, and sub 2 is a move, which names the whole item.
TEST_F(BankDialogTest, DropsOntoTheBankCombineWhatFitsAndMoveOntoAFullStackOrAnEmptySlot)
{
    Open();
    struct Case
    {
        const char* name;
        STItemInfo there; // item id -1: the target slot stays empty
        uint8_t sub;      // 0: nothing sent
        int16_t combined; // the count a combine sends
    };
    const Case kCases[] = {
        {"7 onto 18 of 20 combines 2", BankRecord(kBankPotion, 18, 910), 3, 2},
        {"onto a full stack moves", BankRecord(kBankPotion, 20, 910), 2, 0},
        {"onto another item moves", BankRecord(kBankSword, 1, 910), 2, 0},
        {"onto an empty slot moves", BankRecord(-1, 0, 0), 2, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // The cases share slot 4, so what the previous one put there has to go first; the last
        // case relies on the slot being empty.
        bank->ClearTabForLineUp(16);
        VUserInterfaceItem* potions = InBag(0, BankRecord(kBankPotion, 7, 705));
        if (c.there.itemId != -1)
        {
            ASSERT_TRUE(bank->AddItem(16, 4, c.there));
        }
        ASSERT_TRUE(bank->DropItem(potions, 4));
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Sub(), c.sub);
        if (c.sub != 3) continue;
        Testing::PeerReader fields = sent[0].Reader();
        // Skips 14 bytes, two positions of 1 + 4 + 2 bytes each, to reach the combined count.
        for (int i = 0; i < 14; ++i)
            fields.U8(); // the two positions
        EXPECT_EQ(fields.U16(), c.combined);
    }
}

TEST_F(BankDialogTest, ASplitOntoAnotherItemAndADoubleClickWithoutRoomSendNothing)
{
    Open();
    ASSERT_TRUE(bank->AddItem(16, 4, BankRecord(kBankSword, 1, 911)));
    VUserInterfaceItem* potions = InBag(0, BankRecord(kBankPotion, 7, 706));
    // The split of 3 from 7 is a valid amount, so the sword in slot 4 is the reason for the
    // refusal. The next line uses the empty slot 5, so there only the amount is wrong: 8 out of 7.
    EXPECT_FALSE(bank->DropDivideItem(potions, 4, 3)) << "refused without a message";
    EXPECT_FALSE(bank->DropDivideItem(potions, 5, 8)) << "more than the stack holds";
    EXPECT_TRUE(Sent().empty());
    const ItemSlotArray* bag = inventory->GetSlotArray(2);
    // Fills each bag slot, including slot 0 with the potions, with swords. They do not stack, so
    // the double-clicked sword can find neither an empty slot nor a stack to join.
    for (int32_t slot = 0; slot < bag->GetSize(); ++slot)
        InBag(slot, BankRecord(kBankSword, 1, 1000 + slot));
    EXPECT_FALSE(bank->DoubleClickItem(4));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 52010) << "no room in the bag";
    EXPECT_TRUE(Sent().empty());
}
} // namespace
