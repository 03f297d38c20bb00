// The casual-raid timer of the in-game panel: a setter loads its movie on demand and the countdown and plus time
// reach the movie once it is there; the widget counts the countdown down and hides at zero, taking the timers off.
#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class CasualRaidTimerTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        movies.RegisterMovieScript("casualraidtimer.gfx", Testing::SampleMovie("casualraidtimer"));
        Activate();
        PumpAndUpdate();
        timer = panel->Find<CasualRaidTimerUI_cl>();
        ASSERT_NE(timer, nullptr);
        ASSERT_FALSE(timer->HasFlashRoot()) << "the timer's movie loads on demand";
    }
    // The function names and first numbers of the calls on the timer's root clip, in order.
    std::vector<std::pair<std::string, double>> Calls() const
    {
        std::vector<std::pair<std::string, double>> calls;
        for (VScaleformMovieInstance* movie : movies.GetMovies())
            for (const ScaleformInvocation& call : movie->InvocationsOn(CasualRaidTimerUI_cl::kRootClip))
            {
                const bool number = !call.args.empty() && call.args[0].IsNumber();
                calls.emplace_back(call.function, number ? call.args[0].GetNumber() : 0.0);
            }
        return calls;
    }
    void LoadMovie()
    {
        PumpAndUpdate();
        ASSERT_TRUE(timer->HasFlashRoot());
        PumpAndUpdate();
    }

    CasualRaidTimerUI_cl* timer = nullptr;
};

TEST_F(CasualRaidTimerTest, ASetterBeforeTheMovieLoadsItAndTheCountdownAndPlusTimeFollow)
{
    timer->SetTimer(90000);
    timer->SetPlusTime(15000);
    EXPECT_FLOAT_EQ(timer->GetRemainingTime(), 90.0f) << "the value is kept before the movie is there";
    EXPECT_EQ(timer->GetShownTimers(), 0u);
    LoadMovie();
    const std::vector<std::pair<std::string, double>> expected = {{"SetTimer", 90000.0}, {"SetPlusTime", 15000.0}};
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(timer->GetShownTimers(), CasualRaidTimerUI_cl::kCountdownShown);
}

TEST_F(CasualRaidTimerTest, TheCountdownRunsOutHidesTheWidgetAndClearsThePlusTime)
{
    timer->SetTimer(10000);
    LoadMovie();
    timer->SetPlusTime(500);
    // The panel's own frames may have counted already.
    const float start = timer->GetRemainingTime();
    ASSERT_GT(start, 1.0f);
    timer->Update(0.4f);
    EXPECT_NEAR(timer->GetRemainingTime(), start - 0.4f, 1e-4f);
    EXPECT_EQ(timer->GetPlusTime(), 500);
    timer->Update(start);
    EXPECT_EQ(timer->GetRemainingTime(), 0.0f);
    EXPECT_EQ(timer->GetPlusTime(), 0) << "the plus time goes with the countdown";
    EXPECT_EQ(timer->GetShownTimers(), 0u);
    const std::vector<std::pair<std::string, double>> calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].first, "SetVisible");
    EXPECT_EQ(calls.back().first, "RemoveTimer") << "hiding takes the shown countdown off";
}

TEST_F(CasualRaidTimerTest, ARemovalBeforeTheMovieKeepsTheCountdownForTheMovie)
{
    timer->SetTimer(3000);
    timer->RemoveTimer();
    EXPECT_FLOAT_EQ(timer->GetRemainingTime(), 3.0f);
    LoadMovie();
    EXPECT_EQ(Calls(), (std::vector<std::pair<std::string, double>>{{"SetTimer", 3000.0}}));
    timer->RemoveTimer();
    EXPECT_EQ(timer->GetRemainingTime(), 0.0f);
    EXPECT_EQ(Calls().back().first, "RemoveTimer");
}

// The world's teardown hides the widget; a movie that is not there stays unloaded until a countdown asks for it.
TEST_F(CasualRaidTimerTest, TheWorldsTeardownHidesTheWidgetWithoutLoadingItsMovie)
{
    Vision::Callbacks.OnWorldDeInit.TriggerCallbacks();
    PumpAndUpdate();
    PumpAndUpdate();
    EXPECT_FALSE(timer->HasFlashRoot());
    timer->SetTimer(3000);
    LoadMovie();
    EXPECT_EQ(Calls(), (std::vector<std::pair<std::string, double>>{{"SetTimer", 3000.0}}));
}

TEST_F(CasualRaidTimerTest, AScoreTimeBeyondWhatTheMovieHoldsStandsAtItsEnd)
{
    // A server's seconds in milliseconds do not fit 32 bits beyond 2147483 s.
    timer->SetScoreTimer(1000);
    LoadMovie();
    timer->UpdateScoreTimer(5505024);
    timer->UpdateScoreTimer(-5505024);
    const std::vector<std::pair<std::string, double>> calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], (std::pair<std::string, double>{"SetUpdateTimer", 2147483647.0}));
    EXPECT_EQ(calls.back(), (std::pair<std::string, double>{"SetUpdateTimer", -2147483648.0}));
}
} // namespace
