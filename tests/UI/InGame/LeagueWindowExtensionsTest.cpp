// The league window's parts that follow the league's progress: the pending parts served in their fixed order on
// the first update after the window opens (and not while it is closed), the emblem's card change (the first card
// free, a later one with the card-change item, none for the card the league has), and the level-up's chat lines and
// the league inventory's slots.
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "tests/UI/InGame/LeagueWindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kCardItem = 111000090;
constexpr uint32_t kEmblemSkillRow = 201;

class LeagueWindowExtensionsTest : public Testing::LeagueWindowFixture
{
protected:
    void SetUp() override
    {
        LeagueWindowFixture::SetUp();
        Testing::WriteTable<tb_League_Info>(root, "tb_League_Info",
                                            {{.id = 1,
                                              .level = 3,
                                              .experienceNeeded = 4000,
                                              .maxMembers = 30,
                                              .inventorySlotCount = 96,
                                              .skillPoints = 0,
                                              .experienceTooltipValue = 12}});
        tb_League_Skill emblem{};
        emblem.id = kEmblemSkillRow;
        emblem.f2_9[1] = 1; // level 1
        emblem.f2_9[3] = LeagueInfoDialogEx_cl::kEmblemSkillSlot;
        Testing::WriteTable<tb_League_Skill>(root, "tb_League_Skill", {emblem});
        tb_Item_Classify cardKind{};
        cardKind.id = 9;
        cardKind.itemType = LeagueInfoDialogEx_cl::kCardChangeItemType;
        Testing::WriteTable<tb_Item_Classify>(root, "tb_Item_Classify", {cardKind});
        tb_Item card{};
        card.id = kCardItem;
        card.Item_Classify = 9;
        card.maxStack = 1;
        Testing::WriteTable<tb_Item>(root, "tb_Item", {card});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        for (const uint16_t id : {21045, 21046, 21059, 21060, 21061})
            Popup(id, u"card");
        uiStrings[28123] = u"Level {0}!";
        uiStrings[28229] = u"{0} points";
        uiText.Load();
        me = Member(myId, u"Tester", CLeagueManager::kMasterGrade);
        Join({});
        ex = panel->Find<LeagueInfoDialogEx_cl>();
        ASSERT_NE(ex, nullptr);
    }
    void TearDown() override
    {
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
            inventory->ClearKind(InventoryDialog_cl::kBagContainer);
        LeagueWindowFixture::TearDown();
    }
    // The movie is loaded already: the window opens at once, before any update.
    void OpenWindow()
    {
        panel->Toggle(LeagueInfoDialogEx_cl::kDialogType, nullptr);
        ASSERT_TRUE(ex->IsOpen());
    }
    // The window's own drawing calls from the count given, by name, in the order made.
    std::vector<std::string> Drawn(size_t from) const
    {
        std::vector<std::string> names;
        const auto calls = Container()->Invocations();
        for (size_t i = from; i < calls.size(); ++i)
            for (const char* name : {"SetLeagueExp", "SetLeagueSkillPoint", "SetLeagueEmblem", "validateNow"})
                if (calls[i].function == name) names.push_back(name);
        return names;
    }

    LeagueInfoDialogEx_cl* ex = nullptr;
};

TEST_F(LeagueWindowExtensionsTest, PartsPendingWhileClosedAreServedInTheirOrderOnTheFirstUpdateAfterOpening)
{
    ex->AddRefreshBits(LeagueInfoDialogEx_cl::kRefreshRecords | LeagueInfoDialogEx_cl::kRefreshLevel |
                       LeagueInfoDialog_cl::kRefreshMainPage);
    size_t before = Container()->Invocations().size();
    ex->Update(2.0f);
    EXPECT_TRUE(Drawn(before).empty()) << "nothing is drawn while the window is closed";
    OpenWindow();
    EXPECT_EQ(ex->GetRefreshBits() & (LeagueInfoDialog_cl::kRefreshCard | LeagueInfoDialogEx_cl::kRefreshSkills), 0u)
        << "the opening drew the emblem and the skills";
    before = Container()->Invocations().size();
    ex->Update(0.01f);
    EXPECT_EQ(Drawn(before), (std::vector<std::string>{"SetLeagueExp", "SetLeagueSkillPoint", "validateNow"}))
        << "experience, then level, then records";
    EXPECT_EQ(ex->GetRefreshBits(), 0u);
    VScaleformValue tooltip;
    ASSERT_TRUE(Container()->GetVariable("LeagueInfoDialog.valueTxt0.text", tooltip));
    EXPECT_EQ(tooltip.GetString(), "3");
    before = Container()->Invocations().size();
    ex->Update(0.01f);
    EXPECT_TRUE(Drawn(before).empty()) << "nothing pending, nothing drawn";
}

TEST_F(LeagueWindowExtensionsTest, TheFirstCardIsFreeALaterOneTakesTheCardItemAndTheSameCardChangesNothing)
{
    OpenWindow();
    size_t before = BoxCount();
    ex->OnSelectSymbol(51);
    ex->OnClickEmblemApply();
    EXPECT_EQ(Boxes(before), (LeagueArgs{{"21060", "card"}})) << "no background picked";
    ex->OnSelectBackground(52);
    before = BoxCount();
    ex->OnClickEmblemApply();
    EXPECT_TRUE(Boxes(before).empty()) << "the emblem skill is not learned";
    leagues.ReceiveSkillLearn(kEmblemSkillRow);
    ex->OnClickEmblemApply();
    ASSERT_EQ(Boxes(before), (LeagueArgs{{"21059", "card"}}));
    Answer(21059, 0);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 49);
    auto reader = sent[0].Reader();
    EXPECT_EQ(reader.U32(), static_cast<uint32_t>(kLeagueId));
    EXPECT_EQ(reader.U32(), (52u << 16) | 51u);
    EXPECT_EQ(reader.U16(), 0) << "the first card takes no item";
    EXPECT_EQ(reader.U32(), 0u);

    leagues.ChangeCard(static_cast<uint32_t>(kLeagueId), (52 << 16) | 51);
    before = BoxCount();
    ex->OnSelectSymbol(53);
    ex->OnClickEmblemApply();
    EXPECT_EQ(Boxes(before), (LeagueArgs{{"21046", "card"}})) << "a later change without the card item";
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    STItemInfo cardItem;
    cardItem.itemId = static_cast<int32_t>(kCardItem);
    cardItem.serverId = 880;
    cardItem.count = 1;
    ASSERT_TRUE(inventory->AddItem(InventoryDialog_cl::kBagContainer, 6, cardItem, false));
    before = BoxCount();
    ex->OnSelectSymbol(51);
    ex->OnClickEmblemApply();
    EXPECT_EQ(Boxes(before), (LeagueArgs{{"21061", "card"}})) << "the card the league has";
    ex->OnSelectSymbol(53);
    ex->OnClickEmblemApply();
    ASSERT_EQ(Boxes(before + 1), (LeagueArgs{{"21045", "card"}}));
    Answer(21045, 0);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    reader = sent[0].Reader();
    reader.U32();
    EXPECT_EQ(reader.U32(), (52u << 16) | 53u);
    EXPECT_EQ(reader.U16(), 6) << "the card item's slot";
}

TEST_F(LeagueWindowExtensionsTest, ALevelUpGrantingNoPointsPostsTheLevelLineOnlyAndGivesTheInventoryItsSlots)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    const size_t lines = chat->GetLines().size();
    ex->OnLeagueLevelUp();
    ASSERT_EQ(chat->GetLines().size(), lines + 1);
    EXPECT_EQ(chat->GetLines().back().text, u"Level 3!");
    const LeagueInventoryDialog_cl* inventory = FindDialog<LeagueInventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetSlotCount(), 96);
    EXPECT_EQ(inventory->GetPageCount(), 2);
    EXPECT_NE(ex->GetRefreshBits() & LeagueInfoDialogEx_cl::kRefreshLevel, 0u) << "served at the next opening";
}
} // namespace
