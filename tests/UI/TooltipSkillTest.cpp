// The skill, league-skill, record-card and skill-property tooltips: level rows, the next level's requirements,
// linked skills and the record card's icon and grade.
#include <gtest/gtest.h>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "tests/UI/TooltipTestFixture.h"

namespace
{
// kSlashTwo is the next rank of kSlash and asks for kGuard. kLinked and kNoIcon are the two skills
// linked from the script of kSlash.
constexpr uint32_t kSlash = 100, kSlashTwo = 101, kGuard = 200, kLinked = 300, kNoIcon = 301;

// SetUp builds one small skill chain that the tests share, and each test adds the rows of its own
// tooltip before Start writes the tables. The skill points live in a list shared by the whole
// process, so SetUp and TearDown both set them.
class TooltipSkillTest : public Testing::TooltipTestFixture
{
protected:
    void SetUp() override
    {
        TooltipTestFixture::SetUp();
        uiStrings = {{902, u"Lv"},      {784, u"Cooldown"},       {5001, u"Cast"},    {5008, u"Next"},
                     {5012, u"Needs"},  {5009, u"Level"},         {5010, u"Points"},  {793, u"Links"},
                     {28262, u"Funds"}, {45201, u"{0} rank {1}"}, {728, u"rank {0}"}, {572, u"Gold"},
                     {573, u"Souls"}};
        uiText.Load();
        // Both ranks use script 10, so they share name, icon and texts. The requirements, level
        // 12, five points and kGuard, stand in the row of the second rank, which is why the
        // tooltip has to follow the next rank's id to show them.
        AddSkill(kSlash, 10, 3, 0, 0, kSlashTwo);
        AddSkill(kSlashTwo, 10, 3, 12, 5, 0, kGuard);
        AddSkill(kGuard, 11, 1, 1, 0, 0);
        AddSkill(kLinked, 12, 1, 1, 0, 0);
        AddSkill(kNoIcon, 13, 1, 1, 0, 0);
        AddScript(10, u"Slash", u"A cut", u"Cuts deeper", u"icon_slash", kLinked, kNoIcon);
        AddScript(11, u"Guard", u"Blocks", u"", u"icon_guard");
        AddScript(12, u"Linked", u"", u"", u"icon_linked");
        // The icon "0" stands for no icon: the link block then gets an empty text in that place
        // and not "0.png".
        AddScript(13, u"Hidden", u"", u"", u"0");
        // Five points spent of nine: the next level's five spent points are reached, four are left to spend.
        CMySkillList::GetInstance().m_nTotalSkillPoint = 9;
        CMySkillList::GetInstance().m_nUsedSkillPoint = 5;
    }

    void TearDown() override
    {
        // The skill list outlives the test, so points left in it would change which next levels
        // later tests may learn.
        CMySkillList::GetInstance().m_nTotalSkillPoint = 0;
        CMySkillList::GetInstance().m_nUsedSkillPoint = 0;
        TooltipTestFixture::TearDown();
    }

    // Points are the spent points the row asks for, and next is the id of the following rank, 0
    // for none. The tests pass a skill id as prerequisite, and the tooltip shows the name of that
    // skill.
    void AddSkill(uint32_t id, uint16_t script, uint8_t maxRank, uint8_t requiredLevel, uint8_t points, uint32_t next,
                  uint32_t prerequisite = 0)
    {
        tb_Skill row{};
        row.id = id;
        row.scriptId = script;
        row.maxRank = maxRank;
        row.requiredLevel = requiredLevel;
        row.reqSpentPoint = points;
        row.nextRankSkillId = next;
        row.prerequisiteGroup = prerequisite;
        skills.push_back(row);
    }

    // The next text goes to f4 and is shown in the block of the next level. The two links are
    // skill ids, whose icons fill the link block.
    void AddScript(uint16_t id, std::u16string name, std::u16string description, std::u16string next,
                   std::u16string icon, uint32_t linkA = 0, uint32_t linkB = 0)
    {
        tb_Skill_Script row{};
        row.id = id;
        row.name = std::move(name);
        row.description = std::move(description);
        row.f4 = std::move(next);
        row.icon = std::move(icon);
        row.f6_7 = {linkA, linkB};
        skillScripts.push_back(row);
    }
};

TEST_F(TooltipSkillTest, LearnableSkillShowsItsLevelTheNextLevelAndItsLinks)
{
    // Level 15 is above the 12 that the next rank asks for, so with the skill points from SetUp
    // the first two flags of SetSkillNaxt are true. The third is false for a skill and true for a
    // league skill.
    AddLocalPlayer(15);
    Start();
    tooltip->ShowSkillTooltip({1, kSlash});

    const std::vector<std::string> expected = {
        "SetSkillTitle(u\"icon_slash.png\", u\"Slash\", u\"Lv 1\", u\"Cooldown\", u\"Cast\", 0, 2)",
        "SetSkillDis(u\"A cut\")",
        "SetSkillNaxt(u\"Next 2\", u\"Cuts deeper\", u\"Needs\", u\"Guard\", u\"Level\", 12, u\"Points\", 5, true, "
        "true, "
        "false)",
        "SetSkillLink(u\"Links\", u\"icon_linked.png\", u\"\")",
        "SetTooltipBG()",
    };
    EXPECT_EQ(Calls(0), expected);
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"SetTooltipComplete()"}));
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindSkill);
}

// The last number of SetSkillTitle is the learn state: 0 for a skill not learned, 1 at the highest
// level, 2 when a next level exists. The number before it is 0 for a skill and 1 for a league
// skill.
TEST_F(TooltipSkillTest, LearnStateDecidesTheLevelTextAndTheNextLevelBlock)
{
    Start();
    struct Case
    {
        const char* name;
        uint8_t level;
        const char* title;
        bool next;
    };
    // The case without a player has to stay last, because the check after the loop reads its
    // SetSkillNaxt call from the log. The row is kSlash each time; only the level passed in
    // changes, against a highest rank of 3.
    const Case cases[] = {
        {"not learned", 0, "SetSkillTitle(u\"icon_slash.png\", u\"Slash\", u\"\", u\"Cooldown\", u\"Cast\", 0, 0)",
         false},
        {"highest level", 3,
         "SetSkillTitle(u\"icon_slash.png\", u\"Slash\", u\"Lv 3\", u\"Cooldown\", u\"Cast\", 0, 1)", false},
        {"without a player", 2,
         "SetSkillTitle(u\"icon_slash.png\", u\"Slash\", u\"Lv 2\", u\"Cooldown\", u\"Cast\", 0, 2)", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Movie()->ClearCallLog();
        tooltip->ShowSkillTooltip({c.level, kSlash});
        EXPECT_EQ(Calls(0).front(), c.title);
        // CallOf returns an empty text when the function was not called, so an empty result has to
        // go with a case that expects no next level.
        EXPECT_EQ(CallOf(0, "SetSkillNaxt").empty(), !c.next);
    }
    // The skill list counts a missing player as level 1, below the next level's 12.
    EXPECT_NE(CallOf(0, "SetSkillNaxt").find("false, false, false)"), std::string::npos)
        << "without a player neither the skill list nor the level requirement accepts the next level";
}

TEST_F(TooltipSkillTest, UnknownSkillShowsNothing)
{
    Start();
    tooltip->ShowSkillTooltip({1, 999});
    EXPECT_TRUE(Calls(0).empty());
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindNone);
}

TEST_F(TooltipSkillTest, LeagueSkillShowsTheNextLevelsRequirements)
{
    tb_League_Skill current{};
    current.id = 50;
    current.f2_9[1] = 2;
    // This is the id of the next league skill row. f11_13[2] below is the id of the script row,
    // which the copy for the next level shares.
    current.f2_9[4] = 51;
    current.f11_13[2] = 7;
    tb_League_Skill next = current;
    next.id = 51;
    next.f2_9[1] = 3;
    // Level 20 and funds of 5000 are set in the next row alone. The current row has 0 in both
    // places, so the expected block shows that the requirements are read from the next level's
    // row.
    next.f2_9[5] = 20;
    next.f11_13[0] = 5000;
    leagueSkills = {current, next};
    tb_LeagueSkill_Script script{};
    script.id = 7;
    // The order matters: icon, name, an unused place left empty, description, and the text for the
    // next level.
    const char16_t* texts[] = {u"icon_banner", u"Banner", u"", u"Raises morale", u"More morale"};
    for (size_t i = 0; i < 5; ++i)
        script.texts[i] = texts[i];
    leagueSkillScripts.push_back(script);
    // Knows slot 1 and nothing else, so slot 2 at the end of the test has no entry, and the
    // tooltip on show must stay without a single call to the movie.
    GetTooltipEnvironment().findLeagueSkill = [](int32_t slot) {
        return slot == 1 ? std::optional<LeagueSkillEntry>({50, 0, 2, 1, 0}) : std::nullopt;
    };
    Start();

    tooltip->ShowLeagueSkillTooltip(1);
    const std::vector<std::string> expected = {
        "SetSkillTitle(u\"icon_banner.png\", u\"Banner\", u\"Lv 2\", u\"Cooldown\", u\"Cast\", 1, 2)",
        "SetSkillDis(u\"Raises morale\")",
        "SetSkillNaxt(u\"Next 3\", u\"More morale\", u\"\", u\"\", u\"Level\", 20, u\"Funds\", 5000, true, true, true)",
        "SetTooltipBG()",
    };
    EXPECT_EQ(Calls(0), expected);
    Movie()->ClearCallLog();
    tooltip->ShowLeagueSkillTooltip(2);
    EXPECT_TRUE(Movie()->Invocations().empty()) << "an unknown league skill keeps the tooltip";
}

TEST_F(TooltipSkillTest, RecordCardTooltipByGradeAndContentAge)
{
    tb_Item cardItem{};
    cardItem.id = 5001;
    items.push_back(cardItem);
    tb_Akashic_Records card{};
    card.id = 5001;
    // The first value is the grade, which the second card changes to 7. The 3 and the 4 come back
    // unchanged in the call to the movie.
    card.f6_10 = {5, 1, 3, 4, 0};
    card.f11_13[0] = u"card_full";
    card.f11_13[1] = u"card_young";
    card.skillId = kGuard;
    cards.push_back(card);
    // The same object is changed and pushed again. The vector holds copies, so the first card
    // keeps id 5001 and grade 5.
    card.id = 5002;
    card.f6_10[0] = 7;
    cards.push_back(card);
    cardItem.id = 5002;
    items.push_back(cardItem);
    Start();
    VUserInterfaceCard slot;
    ASSERT_TRUE(slot.Init(0, 0, -1, 5001));

    // At 12 the second icon text is used and at 15 the first, so the change lies above 12 and no
    // higher than 15.
    for (const auto& [age, icon] : {std::pair{12, "\"card_young.png\""}, {15, "\"card_full.png\""}})
    {
        SCOPED_TRACE(age);
        // The age is copied into the function because the environment keeps the function after
        // this round of the loop has ended.
        GetWidgetEnvironment().contentAge = [age = age] { return age; };
        Movie()->ClearCallLog();
        tooltip->ShowRecordCardTooltip(slot);
        EXPECT_EQ(Calls(0), (std::vector<std::string>{std::string("SetAkashicTooltip(") + icon +
                                                      ", u\"\", true, 3, 4, false, u\"Guard\", 1, u\"Blocks\")"}));
        EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindRecordCard);
    }
    VUserInterfaceCard seventh;
    ASSERT_TRUE(seventh.Init(0, 1, -1, 5002));
    Movie()->ClearCallLog();
    tooltip->ShowRecordCardTooltip(seventh);
    EXPECT_TRUE(Calls(0).empty()) << "grade 7 has no record-card tooltip";
}

TEST_F(TooltipSkillTest, RecordCardNameReachesTheMovieAsItsUITextReads)
{
    tb_Item cardItem{};
    cardItem.id = 5001;
    items.push_back(cardItem);
    tb_Akashic_Records card{};
    card.id = 5001;
    // The card's name is looked up among the UI texts by this id. The cards of the test above
    // leave it at 0 and show an empty name.
    card.nameTextId = 6100;
    card.f6_10 = {5, 1, 3, 4, 0};
    card.f11_13[0] = u"card_full";
    cards.push_back(card);
    uiStrings[6100] = u"\uD654\uC5FC \uCE74\uB4DC \u00E9"; // Korean and a Latin accent: outside the system code page
    Start();
    uiText.Load();
    VUserInterfaceCard slot;
    ASSERT_TRUE(slot.Init(0, 0, -1, 5001));

    tooltip->ShowRecordCardTooltip(slot);

    // Reads the raw arguments and not their description, so the name is compared as the UTF-16
    // value the movie received.
    const std::vector<ScaleformInvocation> calls = Movie()->InvocationsOn(kClips[0]);
    // These checks are ASSERTs because the lines after them index the first call and its
    // arguments.
    ASSERT_FALSE(calls.empty());
    ASSERT_EQ(calls[0].function, "SetAkashicTooltip");
    EXPECT_EQ(calls[0].args[1], VScaleformValue(u"\uD654\uC5FC \uCE74\uB4DC \u00E9"));
}

TEST_F(TooltipSkillTest, SkillPropertyShowsTheNextPropertyOnlyInStateTwo)
{
    tb_Divergence property{};
    property.id = 60;
    property.variantNumber = 1;
    property.nextLevelId = 61;
    property.scriptId = 10;
    property.f12 = u"icon_branch";
    // The copy keeps script 10, so both levels share their texts; the variant number, 1 and then
    // 2, gives "Slash rank 1" and "Next rank 2".
    tb_Divergence next = property;
    next.id = 61;
    next.variantNumber = 2;
    // The level 30 appears beside the "Gold" text and the cost 8 beside "Souls". Both are set in
    // the next row alone, so they must come from there.
    next.reqLevel = 30;
    next.pointCost = 8;
    divergences = {property, next};
    Start();
    const tb_Divergence* row = GameTableManager::GetInstance()->FindDivergence(60);

    tooltip->ShowSkillPropertyTooltip(row, 2);
    EXPECT_EQ(Calls(0), (std::vector<std::string>{
                            "SetSkillPropertyTooltip(\"icon_branch.png\", u\"Slash rank 1\", u\"Cast\", u\"Cooldown\", "
                            "u\"A cut\", u\"\", u\"Next rank 2\", u\"Cuts deeper\", u\"Gold\", u\"30\", u\"Souls\", "
                            "u\"8\", 2)",
                            "SetTooltipBG()"}));
    Movie()->ClearCallLog();
    // In state 1 the next rank's heading and both costs are empty, while the text "Cuts deeper" is
    // still sent. The state itself is passed on as the last argument.
    tooltip->ShowSkillPropertyTooltip(row, 1);
    EXPECT_EQ(Calls(0).front(),
              "SetSkillPropertyTooltip(\"icon_branch.png\", u\"Slash rank 1\", u\"Cast\", "
              "u\"Cooldown\", u\"A cut\", u\"\", u\"\", u\"Cuts deeper\", u\"\", u\"\", u\"\", u\"\", 1)");
    EXPECT_EQ(tooltip->GetTooltipKind(), ToolTip_cl::kKindSkillProperty);
}
} // namespace
