// The casual-raid notice's time, counted down by the in-game panel's frames: the notice leaves the container in the
// frame its time runs out, once, and a panel without a notice removes none.
#include <gtest/gtest.h>

#include "GameClient/UI/Dungeon/CasualRaidNoticeTimer.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
class CasualRaidNoticeTimerTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        Vision::GetTimer()->SetTimeDifference(1.0f);
        Container()->ClearCallLog();
    }
};

TEST_F(CasualRaidNoticeTimerTest, TheCasualRaidNoticeEndsInTheFrameItsTimeRunsOut)
{
    const struct
    {
        const char* name;
        float seconds;
        int32_t frames;
        float left;
        size_t removals;
    } cases[] = {
        {"no notice shown", 0.0f, 3, 0.0f, 0},
        {"time left after two frames", 2.5f, 2, 0.5f, 0},
        {"the third frame runs past the end", 2.5f, 3, 0.0f, 1},
        {"a frame that ends exactly at the end", 1.0f, 1, 0.0f, 1},
        {"the frames after the end", 1.0f, 4, 0.0f, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Container()->ClearCallLog();
        panel->CasualRaidNotice().SetTime(c.seconds);
        for (int32_t frame = 0; frame < c.frames; ++frame)
            panel->OnPanelUpdate();
        EXPECT_FLOAT_EQ(panel->CasualRaidNotice().GetTime(), c.left);
        EXPECT_EQ(CountCalls("DeleteCasualraidNotics"), c.removals);
    }
}
} // namespace
