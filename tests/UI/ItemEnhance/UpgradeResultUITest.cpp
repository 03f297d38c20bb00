// The upgrade and record-card result widget over the shipped "upgraderesult" movie: the item's name with its
// title and level, a result asked for before the movie is there shown once it arrives (the first of two), the
// failure effect's sound, and a record card of a grade outside 1 to 6 showing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/ItemEnhance/UpgradeResultUI_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// Calls the result widget directly and compares the arguments that reach its movie. ResultRows()
// supplies one item, one title and three record cards, and the fixture adds the texts they point
// to. The first request also starts the loading of the movie, so tests either let LoadWidget()
// finish before they count calls or use the gap to check what is kept waiting. Shown() returns
// every upgrade result since the start, which is why the table test subtracts those that came
// before it.
constexpr uint32_t kResultSword = 91001;
constexpr uint32_t kResultTitle = 5;
constexpr uint16_t kResultTitleText = 3001;

Testing::CharacterTableRows ResultRows()
{
    Testing::CharacterTableRows rows;
    rows.items = {Testing::EnhanceItemRow(kResultSword, 1, 3)};
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    rows.itemScripts = {Testing::EnhanceScriptRow(kResultSword, u"Sword", u"sword_icon")};
    tb_item_Title_Value title;
    title.id = kResultTitle;
    title.nameTextId = kResultTitleText;
    rows.titleValues = {title};
    // Grades 0 and 7 lie just outside the accepted range on either side and 3 lies inside it. The
    // record ids follow from them as 700, 703 and 707.
    for (const uint8_t grade : {0, 3, 7})
    {
        tb_Akashic_Records record;
        record.id = 700 + grade;
        record.nameTextId = 3100;
        record.f6_10[0] = grade;
        record.f11_13[0] = u"card";
        rows.akashicRecords.push_back(record);
    }
    return rows;
}

class UpgradeResultUITest : public Testing::DialogFixture<UpgradeResultUI_cl>
{
protected:
    // The title, card and message texts are set before uiText.Load(). The widget is found on the
    // panel but its movie is not loaded here, so each test starts with HasFlashRoot() still false.
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[kResultTitleText] = u"Brave";
        uiStrings[3100] = u"Ember";
        uiStrings[6033] = u"{0} made";
        uiText.Load();
        widget = panel->Find<UpgradeResultUI_cl>();
        ASSERT_NE(widget, nullptr);
    }
    const tb_item_script* Script() const
    {
        return GameTableManager::GetInstance()->Find<tb_item_script>(kResultSword);
    }
    // Loads the movie as the first request asks the panel to.
    void LoadWidget()
    {
        PumpAndUpdate();
        PumpAndUpdate();
    }
    std::vector<std::vector<std::string>> Shown() const
    {
        return Calls(UpgradeResultUI_cl::kRootClip, "OpenUpgradeResult");
    }

    const Testing::CharacterTables tables{ResultRows()};
    UpgradeResultUI_cl* widget = nullptr;
};

// The text is built from optional parts: a title of 0 adds no name in front and a level of 0 adds
// no "+0" behind. Title 5 at level 5 gives "Brave Sword +5", neither gives plain "Sword".
TEST_F(UpgradeResultUITest, TheTextNamesTheTitleTheItemAndTheLevelAfterTheAttempt)
{
    struct Case
    {
        int32_t result;
        uint8_t level;
        int32_t title;
        std::string text;
    };
    const Case cases[] = {
        {UpgradeResultUI_cl::kUpgradeSuccess, 0, static_cast<int32_t>(kResultTitle), "Brave Sword"},
        {UpgradeResultUI_cl::kUpgradeFailed, 7, 0, "Sword +7"},
        {UpgradeResultUI_cl::kUpgradeBroken, 5, static_cast<int32_t>(kResultTitle), "Brave Sword +5"},
        {UpgradeResultUI_cl::kShieldBroken, 0, 0, "Sword"},
    };
    // This request only gets the movie loaded. It is shown as well, so the count is taken after it
    // and the cases are compared from that index on.
    widget->ShowUpgradeResult(0, Script(), 1, 0, 3, 0);
    LoadWidget();
    ASSERT_TRUE(widget->HasFlashRoot());
    const size_t before = Shown().size();
    for (const Case& c : cases)
        widget->ShowUpgradeResult(c.result, Script(), 42, c.level, 3, c.title);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), before + std::size(cases));
    // The result goes to the movie unchanged as the first argument, and the icon gets its ".png"
    // on the way. The 42 passed in appears in none of the four.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown[before + i],
                  (std::vector<std::string>{std::to_string(cases[i].result), cases[i].text, "sword_icon.png", "3"}))
            << i;
}

// Only one request can wait for the movie. The second is dropped rather than replacing the first,
// so "Sword +4" appears once and the broken +6 never does.
TEST_F(UpgradeResultUITest, TwoResultsBeforeTheMovieHasLoadedShowOnlyTheFirst)
{
    ASSERT_FALSE(widget->HasFlashRoot());
    widget->ShowUpgradeResult(UpgradeResultUI_cl::kUpgradeSuccess, Script(), 42, 4, 3, 0);
    widget->ShowUpgradeResult(UpgradeResultUI_cl::kUpgradeBroken, Script(), 42, 6, 3, 0);
    EXPECT_EQ(widget->GetPendingKind(), UpgradeResultUI_cl::Pending::Upgrade);
    LoadWidget();
    EXPECT_EQ(Shown(), (std::vector<std::vector<std::string>>{{"0", "Sword +4", "sword_icon.png", "3"}}));
}

// The name and icon come from the script row, so a null row ends the request at once: nothing is
// left pending that could appear when the movie loads.
TEST_F(UpgradeResultUITest, NothingShowsWithoutTheItemsScriptRow)
{
    widget->ShowUpgradeResult(UpgradeResultUI_cl::kUpgradeSuccess, nullptr, 42, 4, 3, 0);
    LoadWidget();
    EXPECT_EQ(widget->GetPendingKind(), UpgradeResultUI_cl::Pending::None);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(UpgradeResultUITest, TheFailureEffectPlaysItsSoundAndACardOutsideTheSixGradesShowsNothing)
{
    Testing::UISoundLog sounds;
    // Card 703 has grade 3 and loads the movie, so the two refused cards after it meet a widget
    // that is ready and their silence is not just waiting.
    widget->ShowAkashicResult(UpgradeResultUI_cl::kCardMade, 703, 0.0f, 0.0f);
    LoadWidget();
    ASSERT_TRUE(widget->HasFlashRoot());
    for (const int32_t record : {700, 707})
        widget->ShowAkashicResult(UpgradeResultUI_cl::kCardMade, record, 0.0f, 0.0f);
    const auto made = Calls(UpgradeResultUI_cl::kRootClip, "OpenAkashicMakeResult");
    // Still one call after three requests: only card 703 was shown. Its text puts the card's name
    // into the message, "{0} made" becoming "Ember made".
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0].size(), 20u);
    EXPECT_EQ(made[0][1], "Ember made");
    EXPECT_EQ(made[0][2], "card.png");
    EXPECT_EQ(made[0][8], "0");
    ASSERT_TRUE(widget->GetMovieValue(UpgradeResultUI_cl::kRootClip).GetMovie()->CallExternal("BlockTypePlayFailEffet", {}));
    // The success sound belongs to card 703 and the failure sound to the movie's callback. Two
    // entries in all also prove that the refused cards played nothing.
    EXPECT_EQ(sounds.Take(), (Testing::UISoundLog::Sounds{{"Upgrade_Success", 4}, {"Upgrade_Failed", 4}}));
}
} // namespace
