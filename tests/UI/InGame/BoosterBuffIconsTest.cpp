// The boosters' buff icons on the container's buff area: an icon replaces the booster's old one and shows
// its remaining time in its largest unit; a booster without its rows shows nothing, and without the buff area only
// the time is counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/BoosterInfo.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/InGame/BoosterBuffIcons.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using CallList = std::vector<std::vector<std::string>>;
// Booster 7 has both its own row and a script row. Booster 8 has its own row, but the script it
// names does not exist.
constexpr uint16_t kBoosterId = 7;
constexpr uint16_t kBoosterWithoutScript = 8;

class BoosterBuffIconsTest : public Testing::InGamePanelFixture
{
protected:
    // The tables are loaded before the panel is activated, and the call log is cleared last so
    // that the calls of the panel's start do not count in a test.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        WriteTables();
        Activate();
        PumpAndUpdate();
        uiStrings = {{28194, u"{0} h"}, {28195, u"{0} min"}, {38000, u"{0} s"}};
        uiText.Load();
        Container()->ClearCallLog();
    }

    void WriteTables()
    {
        // Empty tables are written first and two of them then replaced, so that LoadAll has the
        // other tables to read as well.
        Testing::WriteEmptyTables(root);
        tb_Booster booster{};
        booster.id = kBoosterId;
        booster.scriptId = 70;
        tb_Booster orphan{};
        orphan.id = kBoosterWithoutScript;
        // No script row has id 80, which makes this booster the one without a script.
        orphan.scriptId = 80;
        tb_Booster_Script script{};
        script.id = 70;
        script.texts[0] = u"buff_exp";
        Testing::WriteTable<tb_Booster>(root, "tb_Booster", {booster, orphan});
        Testing::WriteTable<tb_Booster_Script>(root, "tb_Booster_Script", {script});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    }

    // The boosters' buff area arrives as the container's buff clip does.
    void LoadBuffArea() { ASSERT_TRUE(Container()->CallExternal("onLoadSpecialbuff", {ClipArg("InGamePanel.m_mcSpecialBuff")})); }
    CallList BuffCalls(const std::string& function) const { return Calls("InGamePanel.m_mcSpecialBuff", function); }
    // The icons are reached read-only, yet AddSpecialbuff still changes the booster passed to it:
    // it stores the number shown in shownValue.
    const BoosterBuffIcons& Icons() const { return panel->BoosterBuffs(); }

    Testing::TempDir root;
};

TEST_F(BoosterBuffIconsTest, ABoosterIconIsReplacedAndShowsItsLargestTimeUnit)
{
    LoadBuffArea();
    ASSERT_TRUE(Icons().HasClip());
    // The cases sit on the unit borders: 3600 s is the first full hour, 60 s the first full
    // minute, and 59 s still counts in seconds.
    const struct
    {
        int64_t seconds;
        std::string text;
        int32_t shown;
    } cases[] = {{3600, "1 h", 1}, {60, "1 min", 1}, {59, "59 s", 59}};
    for (const auto& c : cases)
    {
        Container()->ClearCallLog();
        BoosterInfo booster{kBoosterId, c.seconds};
        Icons().AddSpecialbuff(&booster);
        // The deletion is sent even in the first round, when no icon has been added yet. The
        // icon's file name is the script's first text with ".png" behind it.
        EXPECT_EQ(BuffCalls("DeleteSpecialbuff"), (CallList{{"7"}})) << "the old icon goes first";
        EXPECT_EQ(BuffCalls("AddSpecialbuff"), (CallList{{"buff_exp.png", "7"}}));
        EXPECT_EQ(BuffCalls("SetSpecialbuffText"), (CallList{{"7", c.text}})) << c.seconds;
        EXPECT_EQ(booster.shownValue, c.shown) << c.seconds;
    }
}

TEST_F(BoosterBuffIconsTest, BoostersWithoutTheirRowsOrWithoutTheBuffAreaShowNoIcon)
{
    LoadBuffArea();
    // Two different gaps: booster 8 lacks its script row, booster 99 lacks its own row. Neither
    // these nor a null booster reach the clip, not even with a deletion.
    BoosterInfo orphan{kBoosterWithoutScript, 100};
    BoosterInfo unknown{99, 100};
    Icons().AddSpecialbuff(nullptr);
    Icons().AddSpecialbuff(&orphan);
    Icons().AddSpecialbuff(&unknown);
    EXPECT_EQ(CallCount("InGamePanel.m_mcSpecialBuff"), 0u);

    // No time is left here, and the last value, 4, is the number shown before.
    BoosterInfo expired{kBoosterId, 0, false, false, 0.0f, 4};
    Icons().SetSpecialbuffText(expired);
    EXPECT_EQ(BuffCalls("SetSpecialbuffText"), (CallList{{"7", ""}}));
    EXPECT_EQ(expired.shownValue, 4) << "an empty text keeps the number last shown";

    // Dropping this entry takes the clip from the icons, as before the buff area has loaded.
    panel->RemoveDictionaryEntry("BoosterEffectBuff");
    Container()->ClearCallLog();
    BoosterInfo booster{kBoosterId, 120};
    Icons().AddSpecialbuff(&booster);
    EXPECT_FALSE(Icons().HasClip());
    EXPECT_EQ(CallCount("InGamePanel.m_mcSpecialBuff"), 0u);
    // 120 s are 2 minutes, stored although no call could be made.
    EXPECT_EQ(booster.shownValue, 2) << "the time is still counted for the icon to come";
}
} // namespace
