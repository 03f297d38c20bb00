// The graphic settings as the option manager hands them to the game plug-in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "Platform/GamePlugin/SystemOption.h"

namespace
{
using Calls = std::vector<std::pair<std::string, int32_t>>;

// Each test gets its own COptionManager, but the plug-in is one shared instance, so its log of
// calls has to be emptied around each test or one test's calls would show up in the next one's
// comparison.
class OptionGraphicsTest : public testing::Test
{
protected:
    // The members are built before SetUp runs, so a call made while the manager was constructed is
    // dropped here as well.
    void SetUp() override { plugIn.ClearRecordedCalls(); }
    void TearDown() override { plugIn.ClearRecordedCalls(); }

    COptionManager options;
    SystemOption& plugIn = SystemOption::GetInstance();
};

TEST_F(OptionGraphicsTest, AChangeFromTheHighToTheLowPresetAppliesEveryDetailValueThenWhatElseDiffers)
{
    // SetPreset on the option object only fills in values. The exact list compared below has no
    // room for a call from this line.
    options.GetGraphicOption().SetPreset(2);
    CGraphicOption edited = options.GetGraphicOption();
    edited.SetPreset(0);
    edited.m_iBrightness = 70;
    options.ApplyChangedGraphicOptions(edited);
    // The comparison covers order and repeats. The preset goes first, then its eleven detail
    // values, then the brightness as the one other difference. The particle visibility closes the
    // list although it already went out among the detail values.
    const Calls expected = {
        {"SetSelectLevel", 0},        {"SetShadowQuality", 0},     {"SetVisibility", 0},
        {"SetObjectVisibility", 0},   {"SetTerrainVisibility", 0}, {"SetParticleVisibility", 1},
        {"SetRadialBlur", 0},         {"SetScreenBlur", 0},        {"SetFakeGlowEffect", 0},
        {"SetDepthOfField", 0},       {"SetDestructionPhysics", 0}, {"SetMotionBlur", 0},
        {"SetBrightness", 70},        {"SetParticleVisibility", 1},
    };
    EXPECT_EQ(plugIn.GetRecordedCalls(), expected);
    EXPECT_EQ(options.GetGraphicOption(), edited) << "the stored options are the wanted ones";
}

TEST_F(OptionGraphicsTest, WithoutAPresetChangeOnlyTheChangedValuesAndTheParticlesGoOut)
{
    // Both sides hold preset 1, so no SetSelectLevel is expected and the detail values stay out of
    // the list.
    options.GetGraphicOption().SetPreset(1);
    CGraphicOption edited = options.GetGraphicOption();
    edited.m_iGamma = 30;
    // The shadow type goes out as SetShadowExpression, and before the gamma: the manager's own
    // order counts, not the order of the edits here.
    edited.m_iShadowType = 0;
    options.ApplyChangedGraphicOptions(edited);
    const Calls expected = {{"SetShadowExpression", 0}, {"SetGamma", 30}, {"SetParticleVisibility", 1}};
    EXPECT_EQ(plugIn.GetRecordedCalls(), expected);
}

TEST_F(OptionGraphicsTest, StartUpHandsOverTheStoredSettingsAndRecordsThePreset)
{
    options.ApplyStartupGraphicSettings(0, true);
    const Calls& calls = plugIn.GetRecordedCalls();
    // An assertion that stops the test, because the fixed index 14 below needs all sixteen
    // entries.
    ASSERT_EQ(calls.size(), 16u);
    EXPECT_EQ(calls.front(), (std::pair<std::string, int32_t>{"SetSelectLevel", 0}));
    // Index 14 of 16 is the last but one, so anti-aliasing is handed over directly before
    // InitVSync.
    EXPECT_EQ(calls[14], (std::pair<std::string, int32_t>{"SetAntiAliasing", 0}));
    EXPECT_EQ(calls.back().first, "InitVSync");
    EXPECT_EQ(options.GetGraphicPreset(), 0);
    EXPECT_EQ(options.GetWidth(), 1024) << "the low preset's window";
    EXPECT_EQ(options.GetHeight(), 768);
    plugIn.ClearRecordedCalls();
    options.ApplyStartupGraphicSettings(2, true);
    EXPECT_EQ(plugIn.GetSetting("SetAntiAliasing"), 2);
    EXPECT_EQ(options.GetWidth(), 1440);
}

TEST_F(OptionGraphicsTest, OnlyAFirstStartTakesTheDetectedPresetsValues)
{
    struct Case
    {
        const char* why;
        bool detected;
        int32_t width;
        int32_t shadowQuality;
    };
    // The expected shadow quality is read from the preset itself, so it follows a change of the
    // preset's table; the width 1440 is a fixed number.
    CGraphicOption high;
    high.SetPreset(2);
    // The stored options: 1600 x 900 with the shadows of preset 0.
    const Case cases[] = {
        {"a preset recorded before: the stored values stay", false, 1600, 0},
        {"a first start: the detected preset's values", true, 1440, high.m_iShadowQuality},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        COptionManager manager;
        manager.GetGraphicOption().SetPreset(0);
        // 1600 is the width of neither preset 0 (1024) nor preset 2 (1440), so the result shows
        // whether the stored width was kept or replaced.
        manager.GetGraphicOption().m_iScreenWidth = 1600;
        manager.GetGraphicOption().m_iShadowQuality = 0;
        manager.ApplyGraphicPreset(2, c.detected);
        EXPECT_EQ(manager.GetGraphicPreset(), 2) << "recorded either way";
        EXPECT_EQ(manager.GetWidth(), c.width);
        EXPECT_EQ(manager.GetGraphicOption().m_iShadowQuality, c.shadowQuality);
    }
}

TEST_F(OptionGraphicsTest, ASetterWithoutApplyOnlyStores)
{
    options.SetGamma(10, false);
    // Even with apply set, anti-aliasing makes no call; it reaches the plug-in in the start-up
    // sequence.
    options.SetAntiAliasing(0, true);
    EXPECT_TRUE(plugIn.GetRecordedCalls().empty());
    EXPECT_EQ(options.GetGraphicOption().m_iGamma, 10);
    EXPECT_EQ(options.GetGraphicOption().m_byAntiAliasing, 0);
}

TEST_F(OptionGraphicsTest, ApplyingAllSendsEveryStoredSettingInItsOrder)
{
    CGraphicOption& stored = options.GetGraphicOption();
    stored.SetPreset(1);
    stored.m_iGamma = 35;
    stored.m_byMotionBlur = 1;
    options.ApplyAllGraphicSettings(false, true);
    // Repeats that directly follow each other are folded into one name. A setting that comes back
    // later in the sequence still appears twice and fails the comparison.
    std::vector<std::string> names;
    for (const auto& [name, value] : plugIn.GetRecordedCalls())
        if (names.empty() || names.back() != name) names.push_back(name);
    const std::vector<std::string> expected = {
        "SetShadowExpression", "SetShadowQuality", "SetVisibility", "SetObjectVisibility",
        "SetTerrainVisibility", "SetParticleVisibility", "SetBrightness", "SetContrast",
        "SetGamma", "SetRadialBlur", "SetScreenBlur", "SetFakeGlowEffect", "SetDepthOfField", "SetDestructionPhysics",
        "SetMotionBlur", "SetVSync"};
    EXPECT_EQ(names, expected)
        << "anti-aliasing is only stored; the texture quality and the minimum graphic go to their own files";
    EXPECT_EQ(plugIn.GetSetting("SetGamma"), 35);
    EXPECT_EQ(plugIn.GetSetting("SetMotionBlur"), 1);
    EXPECT_TRUE(plugIn.IsForceHighOption());
    // The flag lives in the shared plug-in and TearDown only clears the recorded calls, so it is
    // put back here. The checks above do not end the test on failure, so this line is still
    // reached.
    plugIn.SetForceHighOption(false);
}
} // namespace
