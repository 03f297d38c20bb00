// The soulmetry window over its shipped movie: the first opening selects the first soulmetry and shows one icon
// per target it has, a soulmetry without entries makes no list call past the clearing, and the reward button asks
// for room for both rewards in their own inventory tab before it sends the completion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Quest/SoulMetryDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The two soulmetries share their targets and differ in their rewards: the reeds give two coats
// and the bare one gives none.
constexpr uint16_t kSoulReeds = 5;
constexpr uint16_t kSoulBare = 6;
constexpr uint32_t kSoulCoat = 72001;

// The rows are linked by id: the name text 1 leads to "Reeds", and the coat's classify row 2 has
// inventory kind 2, which sends the coat to the costume tab that the room check looks at.
Testing::CharacterTableRows SoulRows()
{
    Testing::CharacterTableRows rows;
    tb_soul_metry reeds;
    reeds.id = kSoulReeds;
    reeds.nameTextId = 1;
    // Two of the five places stay 0, and those get no icon, so exactly three SetSoulmetryIcon
    // calls are expected. The picture names below stand at the same positions as their targets.
    reeds.partIds = {11, 12, 13, 0, 0};
    reeds.f20_24 = {u"reed_a", u"reed_b", u"reed_c", u"", u""};
    // Two coats, each an item reward.
    reeds.f30_31 = {1, 1};
    reeds.f32_33 = {kSoulCoat, kSoulCoat};
    reeds.f34_35 = {1, 1};
    // The same targets without a reward.
    tb_soul_metry bare = reeds;
    bare.id = kSoulBare;
    // The copy still names the coat in f32_33; only these two pairs are cleared. The window must
    // nevertheless show item 0 and an empty icon.
    bare.f30_31 = {0, 0};
    bare.f34_35 = {0, 0};
    rows.soulMetries = {reeds, bare};
    tb_soul_metry_string name;
    name.id = 1;
    name.text = u"Reeds";
    rows.soulMetryStrings = {name};
    tb_Item_Classify costume;
    costume.id = 2;
    costume.inventoryKind = 2;
    rows.classifications = {costume};
    tb_Item coat;
    coat.id = kSoulCoat;
    coat.Item_Classify = 2;
    // With a stack of one, two coats cannot share a slot. This is why two rewards need two free
    // slots, and why Fill can block a slot with a single coat.
    coat.maxStack = 1;
    rows.items = {coat};
    return rows;
}

// The soulmetries are kept in a singleton and the coats in the inventory, so the tests add what
// they need and TearDown empties both.
class SoulMetryDialogTest : public Testing::DialogFixture<SoulMetryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        popups[SoulMetryDialog_cl::kNoRoomPopup].id = SoulMetryDialog_cl::kNoRoomPopup;
        // The single button is what AnswerCurrent presses to close the no-room box before the
        // request is repeated.
        popups[SoulMetryDialog_cl::kNoRoomPopup].buttonCount = 1;
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        inventory->ClearKind(InventoryDialog_cl::kCostumeContainer);
        // Without this reset the test that expects an empty list could find a soulmetry left by
        // another one.
        collections.ResetSoulMetry();
        DialogFixture::TearDown();
    }
    // Puts one coat into each slot from the front and leaves the last "free" slots alone; with 1
    // free, only the final slot is left. It never empties a slot, so a tab that should get more
    // room must be cleared first. It returns void because the ASSERT macros need that.
    void Fill(int32_t kind, int32_t free)
    {
        const ItemSlotArray* slots = inventory->GetSlotArray(kind);
        ASSERT_NE(slots, nullptr);
        STItemInfo coat;
        coat.itemId = static_cast<int32_t>(kSoulCoat);
        coat.count = 1;
        for (int32_t slot = 0; slot < slots->GetSize() - free; ++slot)
            ASSERT_TRUE(inventory->UpdateSlotItem(kind, slot, coat));
    }
    // Gives one list of argument texts per recorded call, in call order, so the size is the number
    // of calls and back() is the latest one.
    std::vector<std::vector<std::string>> SoulCalls(const std::string& function) const
    {
        return Calls(SoulMetryDialog_cl::kRootClip, function);
    }

    const Testing::CharacterTables tables{SoulRows()};
    CSoulMetryMgr& collections = CSoulMetryMgr::GetInstance();
    InventoryDialog_cl* inventory = nullptr;
};

// The clearing call is made even when there is nothing to list, but neither the completion nor a
// selection follows, and the selected id stays 0.
TEST_F(SoulMetryDialogTest, WithoutSoulmetriesTheListIsClearedAndNothingIsSelected)
{
    SoulMetryDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SoulCalls("ClearList").size(), 1u);
    EXPECT_TRUE(SoulCalls("AddListComplete").empty());
    EXPECT_TRUE(SoulCalls("SelectList").empty());
    EXPECT_EQ(dialog->GetSelectedSoulmetryId(), 0u);
}

TEST_F(SoulMetryDialogTest, TheFirstOpeningSelectsTheFirstSoulmetryAndShowsOneIconPerTarget)
{
    // Each bit stands for one target by position: 0b011 marks targets 11 and 12 as found and
    // leaves 13 open. This gives the count "2" in the list and the true, true, false of the icons.
    ASSERT_TRUE(collections.AddSoulMetry(STSoulMetryInfo{kSoulReeds, 0b011}, 1));
    SoulMetryDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SoulCalls("AddList"), (std::vector<std::vector<std::string>>{{"5", "true", "Reeds", "2"}}));
    // The movie is told the position in the list, 0, while the dialog keeps the soulmetry's id, 5.
    EXPECT_EQ(SoulCalls("SelectList"), (std::vector<std::vector<std::string>>{{"0"}}));
    EXPECT_EQ(dialog->GetSelectedSoulmetryId(), kSoulReeds);
    EXPECT_EQ(SoulCalls("SetSoulmetryIcon"), (std::vector<std::vector<std::string>>{{"0", "11", "reed_a.png", "true"},
                                                                                    {"1", "12", "reed_b.png", "true"},
                                                                                    {"2", "13", "reed_c.png", "false"}}));
    EXPECT_EQ(SoulCalls("ShowRewardButton").back(), std::vector<std::string>{"false"}) << "in progress";
}

TEST_F(SoulMetryDialogTest, TwoCostumeRewardsNeedTwoFreeCostumeSlotsBeforeTheCompletionIsSent)
{
    ASSERT_TRUE(collections.AddSoulMetry(STSoulMetryInfo{kSoulReeds, 0b111}, 0));
    SoulMetryDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // One free slot for two coats is one too few, so a check that tested each reward alone would
    // wrongly pass here.
    Fill(InventoryDialog_cl::kCostumeContainer, 1);
    dialog->RequestCompletion();
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), SoulMetryDialog_cl::kNoRoomPopup);
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
    GetMessageBox()->AnswerCurrent(true);
    // Fill only adds coats, so the tab is emptied before it is filled again with two slots left.
    // Exactly two free slots must be enough.
    inventory->ClearKind(InventoryDialog_cl::kCostumeContainer);
    Fill(InventoryDialog_cl::kCostumeContainer, 2);
    dialog->RequestCompletion();
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 33);
    EXPECT_EQ(sent[0].Sub(), 5);
    // The id is a 16-bit number in the table but travels as 32 bits.
    EXPECT_EQ(sent[0].Reader().U32(), kSoulReeds);
}
TEST_F(SoulMetryDialogTest, ASoulmetryWithoutRewardItemsCountsNoneAndStillGivesTheFirstSlotEmpty)
{
    // The bare soulmetry has the same three targets with two found, so nothing but the missing
    // rewards differs from the reeds.
    ASSERT_TRUE(collections.AddSoulMetry(STSoulMetryInfo{kSoulBare, 0b011}, 1));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(SoulCalls("SetSoulmetryRewardCount").back(), std::vector<std::string>{"0"});
    const auto icons = SoulCalls("SetSoulmetryRewardIcon");
    // The count of 0 does not suppress the icon call: slot 0 is still sent once with all five
    // values, which clears what an earlier selection may have shown there.
    ASSERT_EQ(icons.size(), 1u) << "slot 0's values whatever the count";
    ASSERT_EQ(icons[0].size(), 5u);
    EXPECT_EQ(icons[0][0], "0");
    EXPECT_EQ(icons[0][1], "0") << "no item";
    EXPECT_EQ(icons[0][2], "") << "no icon";
}
} // namespace
