/*
 * Checks which calls the defence gauge makes on its movie clip, and in what order, when its bar is
 * set and when it is shown or hidden. The fixture stores a sample clip in the gauge directly, and
 * the tests compare the calls logged for that clip.
 */
#include "GameClient/UI/Widgets/WarlordDCGauge.h"

#include <gtest/gtest.h>

#include "tests/UI/WidgetTestFixture.h"

namespace
{
class DefenceGaugeTest : public Testing::WidgetTestFixture
{
protected:
    void SetUp() override
    {
        WidgetTestFixture::SetUp();
        // 140 characters exceed what the gauge sends, so the expected label is cut to 127.
        uiStrings[WarlordDCGauge::kLabelTextId] = std::u16string(140, u'd');
        uiText.Load();
        // The gauge's clip as the shipped mech HUD hands it over.
        const VScaleformValue clip = Testing::LoadSampleClip("mechhud", "WarlordDC");
        ASSERT_TRUE(clip.IsDisplayObject());
        // The root clip name and the dictionary key have to match, as the gauge finds its clip by
        // that name.
        gauge.SetRootClipName("WarlordDC");
        gauge.StoreDictionaryValue("WarlordDC", clip);
    }

    std::vector<ScaleformInvocation> Calls() const
    {
        return movies.GetMovieInstanceByFileName("mechhud.gfx")->InvocationsOn("WarlordDC");
    }

    WarlordDCGauge gauge;
};

TEST_F(DefenceGaugeTest, ShowingRestartsTheBarAndResendsTheLabelFirst)
{
    // Starting at 40 makes the restart visible: showing sends 100 again, after the label and
    // before the gauge becomes visible.
    gauge.SetBar(40);
    gauge.Show(true);
    const std::vector<ScaleformInvocation> expected = {
        {"SetWarlordDCBar", {40}},
        {"SetWarlordDCText", {std::u16string(127, u'd')}},
        {"SetWarlordDCBar", {100}},
        {"SetWarlordDCVisible", {true}},
    };
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(gauge.GetGaugeValue(), 100);
}

TEST_F(DefenceGaugeTest, HidingOnlyHides)
{
    gauge.Show(false);
    EXPECT_EQ(Calls(), (std::vector<ScaleformInvocation>{{"SetWarlordDCVisible", {false}}}));
    // The value stays at its initial 0, so the restart at 100 belongs to showing alone.
    EXPECT_EQ(gauge.GetGaugeValue(), 0);
}

TEST_F(DefenceGaugeTest, WithoutItsClipNothingIsInvoked)
{
    WarlordDCGauge detached;
    detached.Show(true);
    EXPECT_TRUE(Calls().empty());
    // The gauge's own value still changes to 100 without a clip; only the calls to the movie are
    // left out.
    EXPECT_EQ(detached.GetGaugeValue(), 100);
}
} // namespace
