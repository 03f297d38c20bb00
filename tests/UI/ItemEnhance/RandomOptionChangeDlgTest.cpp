// The option and rank change window over the shipped "itemOptionChange" movie: equipment is refused, four pins
// need the row's fifth material count and leave the maximum less four, the effect's end sends the pinned kinds,
// a refusal of the option change ends the effect so that drops are taken again; on the rank tab grade 2 is
// refused, a title's ten percent of 95 adds 9, and exactly the money asked is enough.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
constexpr uint32_t kOptionRing = 95001;    // option tab: random option 1
constexpr uint32_t kOptionGem = 95002;     // the option material
constexpr uint32_t kRankSpear = 95003;   // rank tab: grade 3, attack range, level 10
constexpr uint32_t kRankStick = 95004;   // grade 2
constexpr uint32_t kRankPowder = 95005;  // a rank material
constexpr uint32_t kOptionNpc = 5000;

// The item list fixes the meaning of the indices used further down: 0 is the ring, 2 the spear and
// 3 the stick. An item inserted before them would hand the random option and the main stats to the
// wrong rows, and the window would then refuse or accept drops for another reason than the one
// tested.
Testing::CharacterTableRows OptionRows()
{
    using Testing::EnhanceItemRow;
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    rows.items = {EnhanceItemRow(kOptionRing, 1, 2), EnhanceItemRow(kOptionGem, 1, 1), EnhanceItemRow(kRankSpear, 1, 3),
                  EnhanceItemRow(kRankStick, 1, 2), EnhanceItemRow(kRankPowder, 1, 1)};
    rows.items[0].randomOptionId = 1;
    rows.items[2].mainStats = {50, 120, 0, 0, 0, 0};
    // Item level 10 is one factor of the rank costs. With grade 3 and the pair in f3_4 the spear
    // asks 3 x 10 x 5 = 150 money and 3 x 10 x 2 = 60 ether.
    rows.items[2].f52 = 10;
    // The stick gets the same main stats as the spear, so its refusal on the rank tab can't come
    // from a missing attack range.
    rows.items[3].mainStats = {50, 120, 0, 0, 0, 0};
    for (const uint32_t id : {kOptionRing, kOptionGem, kRankSpear, kRankStick, kRankPowder})
        rows.itemScripts.push_back(Testing::EnhanceScriptRow(id, u"Item", u"icon"));
    tb_Random_Option option;
    option.id = 1;
    option.f80 = 1;
    rows.randomOptions = {option};
    tb_Random_Change change;
    change.id = 1;
    // The most options that can be pinned. The movie is told this number less the pins already
    // set.
    change.f2 = 4;
    change.f3 = kOptionGem;
    // The material count needed, indexed by the number of pins: no pin asks for 1 gem, three pins
    // for 4, and four pins for 6. The step from 4 to 6 makes a wrong index visible, as counting on
    // by one would give 5.
    change.f4_8 = {1, 2, 3, 4, 6};
    rows.randomChanges = {change};
    tb_Rank_Change first;
    first.id = 1;
    first.f2 = kRankPowder;
    first.f3_4 = {5, 2};
    tb_Rank_Change third = first;
    third.id = 3;
    // Both rows carry the same powder and the same two cost factors, so the expected costs hold
    // whichever of them is read.
    rows.rankChanges = {first, third};
    tb_item_Title_Value title;
    title.id = 9;
    // Values pair with kinds by position. Kind 77 is the percentage that the attack preview adds;
    // kind 76 carries a large 50 that must stay out of it, since 95 plus 9 gives exactly the 104
    // expected.
    title.statKinds = {0, 77, 76};
    title.statValues = {0, 10, 50};
    tb_item_Title_Value product = title;
    product.id = 10;
    product.statValues = {0, 29, 50};
    rows.titleValues = {title, product};
    rows.npcs = {Testing::NpcRow(41)};
    return rows;
}

// Opens the window at an NPC before each test, so a test starts on the option tab with an empty
// target. Items go into the bag through Put, the movie's clicks are played by Call, and what the
// window showed is read back by Last.
class RandomOptionChangeDlgTest : public Testing::DialogFixture<RandomOptionChangeDlg_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        popups[18197] = Testing::PopUpRow(18197, 2, 18197, 0, {1, 2, 0});
        uiStrings[1] = u"Ok";
        uiStrings[2] = u"Cancel";
        uiStrings[18197] = u"Change {0}?";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        npc = objects.CreateNpc(hkvVec3(), kOptionNpc, 41, "Jeweller");
        panel->Toggle(RandomOptionChangeDlg_cl::kDialogType, npc);
        // The window is pumped twice after the toggle before it is asked for and expected to be
        // open.
        PumpAndUpdate();
        PumpAndUpdate();
        dialog = Dialog();
        ASSERT_TRUE(dialog->IsOpen());
    }
    void TearDown() override
    {
        // Kind 2 is the bag that Put fills. The slots are emptied and the NPC deleted while the
        // base fixture still stands, so the base's TearDown has to come last.
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        objects.DeleteAll();
        DialogFixture::TearDown();
    }
    // Overwrites whatever the slot held and returns the inventory's own slot, not a copy made by
    // the test. The check is an EXPECT because the fatal ASSERT macros can't be used in a function
    // that returns a value.
    VUserInterfaceItem* Put(int32_t slot, const STItemInfo& item)
    {
        EXPECT_TRUE(inventory->UpdateSlotItem(2, slot, item));
        return inventory->GetSlot(2, slot);
    }
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        return dialog->GetMovieValue(RandomOptionChangeDlg_cl::kRootClip).GetMovie()->CallExternal(name, std::move(args));
    }
    // Gives the arguments of the latest call only, as strings. An empty vector means that the
    // function was not called at all, so a test that reads several positions checks the size
    // first.
    std::vector<std::string> Last(const char* function) const
    {
        const auto calls = Calls(RandomOptionChangeDlg_cl::kRootClip, function);
        return calls.empty() ? std::vector<std::string>{} : calls.back();
    }

    // Built together with the fixture object, thus before SetUp runs, so the rows are already
    // there when the window opens.
    const Testing::CharacterTables tables{OptionRows()};
    CObjectMng objects;
    InventoryDialog_cl* inventory = nullptr;
    CNpc* npc = nullptr;
    RandomOptionChangeDlg_cl* dialog = nullptr;
};

TEST_F(RandomOptionChangeDlgTest, FourPinsNeedTheFifthCountAndTheRefusedChangeTakesDropsAgain)
{
    STItemInfo ring = Testing::ItemRecord(kOptionRing, 6001);
    // Options 0 and 2 are filled and option 1 is left at its default. The request must keep that
    // gap: its three kinds are read back as 12, 0 and 15.
    ring.options[0] = {12, 30};
    ring.options[2] = {15, -4};
    VUserInterfaceItem worn;
    // The same ring record is accepted from the bag a few lines below, so the refusal here rests
    // on where the item lies and not on the item itself.
    worn.Init(2, 0, 0, ring, 1, false);
    EXPECT_FALSE(dialog->DropItem(&worn, -1)) << "equipment is refused";
    // Six gems are exactly the count that four pins need. With five the change button could not be
    // expected to be enabled.
    Put(8, Testing::ItemRecord(kOptionGem, 6008, 6));
    ASSERT_TRUE(dialog->DropItem(Put(3, ring), -1));
    ASSERT_TRUE(Call("onChangeOptionPinNum", {4}));
    EXPECT_EQ(Last("SetMaterial")[3], "6");
    EXPECT_EQ(Last("SetMaterial")[4], "6") << "the fifth needed count";
    EXPECT_EQ(Last("SetPinNum"), std::vector<std::string>{"0"}) << "four of four pinned";
    EXPECT_EQ(Last("SetEnableItemOptionChangeBtn"), std::vector<std::string>{"true"}) << "exactly enough";
    ASSERT_TRUE(Call("onChangeOptionPinNum", {7}));
    EXPECT_EQ(dialog->GetPinCount(), 4) << "seven pins are ignored";
    ASSERT_TRUE(Call("onClickItemOptionChangeBtn"));
    // The click only opens the question; the effect and the item-process lock begin with the
    // positive answer.
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(dialog->IsEffectRunning());
    EXPECT_TRUE(panel->IsItemProcessLocked());
    EXPECT_FALSE(dialog->DropItem(inventory->GetSlot(2, 3), -1)) << "no drop while the effect runs";
    // The five flags say which options are pinned, by position. The first and third are set, so
    // the kinds of options 0 and 2 go out and the second place is sent as 0. The request follows
    // these flags and not the pin count of 4 set earlier.
    ASSERT_TRUE(Call("EndItemOptionChangeEffect", {true, false, true, false, false}));
    EXPECT_FALSE(panel->IsItemProcessLocked());
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 39);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 3);
    EXPECT_EQ(fields.U32(), kOptionNpc);
    EXPECT_EQ(fields.U32(), 12u);
    EXPECT_EQ(fields.U32(), 0u);
    EXPECT_EQ(fields.U32(), 15u);
    // The lock was given back when the request left, but the effect still counts as running until
    // the server answers. Without this call the drop below would be refused like the one tried
    // during the effect.
    dialog->OnOptionChangeRefused();
    EXPECT_FALSE(dialog->IsEffectRunning());
    EXPECT_TRUE(dialog->DropItem(inventory->GetSlot(2, 3), -1));
}

TEST_F(RandomOptionChangeDlgTest, TheRankTabRefusesGradeTwoAndPreviewsTheStatAndTheCosts)
{
    ASSERT_TRUE(Call("onChangeItemConvertTab", {2}));
    EXPECT_EQ(panel->GetSlotMode(), RandomOptionChangeDlg_cl::kRankSlotMode);
    EXPECT_FALSE(dialog->DropItem(Put(1, Testing::ItemRecord(kRankStick, 6101)), -1));
    inventory->SetMoney(3 * 10 * 5);
    // One less than the 60 asked, while the money is exactly the 150 asked. The two flags in the
    // preview therefore have to differ: 1 for the money and 0 for the ether.
    inventory->SetEther(3 * 10 * 2 - 1);
    STItemInfo spear = Testing::ItemRecord(kRankSpear, 6102);
    // Ten percent of 95 is 9.5. The fraction is cut off, not rounded, so the preview shows 95 + 9
    // = 104.
    spear.attack = 95;
    spear.titleValueId = 9;
    ASSERT_TRUE(dialog->DropItem(Put(2, spear), -1));
    const std::vector<std::string> info = Last("SetItemRankChangeInfo");
    ASSERT_EQ(info.size(), 8u);
    EXPECT_EQ(info[2], "104") << "95 and ten percent of it, truncated";
    EXPECT_EQ(info[4], "150");
    EXPECT_EQ(info[5], "1") << "exactly the money asked is enough";
    EXPECT_EQ(info[6], "60");
    EXPECT_EQ(info[7], "0");
    Put(9, Testing::ItemRecord(kRankPowder, 6109, 2));
    ASSERT_TRUE(Call("onClickItemRankChangeBtn", {static_cast<int32_t>(kRankPowder)}));
    EXPECT_TRUE(panel->IsItemProcessLocked());
    ASSERT_TRUE(Call("EndItemRankChangeEffect"));
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 41);
    Testing::PeerReader fields = sent[0].Reader();
    // After the NPC come two places, each a kind and a slot: first the spear at bag slot 2, then
    // the powder at bag slot 9. The powder was named by item id in the click, so the window has to
    // find its slot itself.
    EXPECT_EQ(fields.U32(), kOptionNpc);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 2);
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 9);
    EXPECT_TRUE(dialog->IsEffectRunning()) << "until the reply";
    // On this tab the end of the effect only sends the request. An error reply must end the
    // waiting state too, and the spear stays the target, read anew from its bag slot.
    dialog->SetErrorPacket();
    EXPECT_FALSE(dialog->IsEffectRunning());
    EXPECT_EQ(dialog->GetTarget().Slot().GetItem().serverId, 6102) << "redrawn from the inventory";
}
TEST_F(RandomOptionChangeDlgTest, TheRankPreviewTakesThePercentTitleBonusOfTheProductInSinglePrecision)
{
    ASSERT_TRUE(Call("onChangeItemConvertTab", {2}));
    STItemInfo spear = Testing::ItemRecord(kRankSpear, 6102);
    spear.attack = 100;
    // Title 10 differs from title 9 only in its percentage, 29 in place of 10. A product cut off
    // at 28.99... would show 128, so this pair of numbers tells the two ways of computing apart.
    spear.titleValueId = 10;
    ASSERT_TRUE(dialog->DropItem(Put(2, spear), -1));
    const std::vector<std::string> info = Last("SetItemRankChangeInfo");
    ASSERT_EQ(info.size(), 8u);
    EXPECT_EQ(info[2], "129") << "100 and 29 percent of it: 2900 x 0.01, where 100 x 0.29 in double is 28.99...";
}

TEST_F(RandomOptionChangeDlgTest, TheItemMenuOffersTheOptionChangeForAnItemWithARandomOptionAndAFirstOption)
{
    STItemInfo ring = Testing::ItemRecord(kOptionRing, 6001);
    ring.options[0] = {12, 30};
    Put(3, ring);
    Put(4, Testing::ItemRecord(kOptionRing, 6002));
    Put(5, Testing::ItemRecord(kOptionGem, 6003));
    // Asks the inventory anew on each call. The last check depends on that, because the ring in
    // slot 3 is unchanged there and only the window's state differs.
    const auto states = [this](int32_t slot) { return inventory->MenuEntryStates(*inventory->GetSlot(2, slot)); };
    EXPECT_EQ(states(3)[27], InventoryDialog_cl::kMenuEnabled);
    EXPECT_EQ(states(4)[27], InventoryDialog_cl::kMenuAbsent) << "no first option";
    EXPECT_EQ(states(5)[27], InventoryDialog_cl::kMenuAbsent) << "no random option";
    // Entry 27 has to put the clicked ring into the window already open, which the target's server
    // id shows.
    ASSERT_TRUE(inventory->RightMenuAction(3, 27));
    EXPECT_EQ(dialog->GetTarget().Slot().GetItem().serverId, 6001);
    panel->Toggle(RandomOptionChangeDlg_cl::kDialogType, nullptr);
    EXPECT_EQ(states(3)[27], InventoryDialog_cl::kMenuAbsent) << "the window is closed";
}
} // namespace
