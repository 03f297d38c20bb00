// The panel's one-shot timers: counting down with the frame, the scene script's calls at expiry, removal of
// the right timer, and the ids of named timers.
#include <gtest/gtest.h>

#include <string>

#include "GameClient/System/GameScriptManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VHashString.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/LogicTimer.h"
#include "tests/Support/ClientStateFixture.h"
#include "tests/Support/TempDir.h"

namespace
{
// A scene script whose functions report their calls as errors, which the script manager logs with the text.
constexpr const char* kTimerScript = R"(
function OnTimerComplete(id) error("completed " .. id) end
function OnNamed() error("named fired") end
)";

// The panel is used without Initialize, since its timers need no slots. The script's calls are
// seen only through the captured log, where its error texts appear.
class InGamePanelTimersTest : public Testing::ClientStateFixture
{
protected:
    void SetUp() override
    {
        ClientStateFixture::SetUp();
        Vision::File.AddDataDirectory(root.Path());
        // Makes each UpdateTimers call count one second until a test sets another step, so
        // lifetimes can be read as numbers of calls.
        Vision::GetTimer()->SetTimeDifference(1.0f);
    }
    void TearDown() override
    {
        // The scene script is unloaded while the script manager that runs it still exists; only
        // then is the manager shut down.
        GameScriptManager::GetInstance().UnloadSceneScript();
        // The scene script made the host's state; the next test opens its own, with its own module.
        Vision::GetScriptManager()->DeInit();
        Vision::File.RemoveDataDirectory(root.Path());
        ClientStateFixture::TearDown();
    }
    void LoadScript()
    {
        root.Write("Scripts/Scene/Timers.lua", kTimerScript);
        ASSERT_TRUE(GameScriptManager::GetInstance().LoadSceneScript("Scripts/Scene/Timers.lua"));
    }

    Testing::TempDir root;
    InGamePanel_cl panel{"GameContainer.gfx"};
    Testing::LogCapture& log = CaptureLog();
};

TEST(LogicTimerTest, RunsOutOnceItsTimeHasPassedAndStaysRunOut)
{
    LogicTimer timer;
    timer.SetTimer(2.0f, true);
    EXPECT_EQ(timer.Update(1.5f), 0);
    // 1.5 + 1.0 passes the limit of 2.0, yet GetTimer reads exactly 2.0 and not 2.5, and further
    // updates change neither the result nor the reading.
    EXPECT_EQ(timer.Update(1.0f), 1);
    EXPECT_EQ(timer.GetTimer(), 2.0f);
    EXPECT_EQ(timer.Update(1.0f), 1);
    EXPECT_EQ(timer.GetTimer(), 2.0f);
    timer.SetEnable(false);
    timer.SetTimer(1.0f, false);
    EXPECT_EQ(timer.Update(5.0f), 0) << "a disabled timer does not move";
}

TEST_F(InGamePanelTimersTest, AnExpiredTimerCallsTheSceneScriptAndIsRemoved)
{
    LoadScript();
    // After the first pass of one second this timer has 0.5 s left, while both named timers are
    // due. The second pass brings it to 2 s and it expires.
    panel.AddTimer(42, 1.5f);
    panel.AddTimerEx("OnNamed", 1.0f);
    // The script has no function of this name. The timer must still be removed when it runs out,
    // as the count of 1 shows.
    panel.AddTimerEx("NotInTheScript", 1.0f);
    panel.UpdateTimers();
    EXPECT_EQ(panel.GetTimerCount(), 1u) << "the named timers ran out";
    bool named = false;
    bool completed = false;
    for (const std::string& line : log.Lines())
    {
        named = named || line.find("named fired") != std::string::npos;
        completed = completed || line.find("completed") != std::string::npos;
    }
    EXPECT_TRUE(named);
    EXPECT_FALSE(completed) << "a named timer never calls the completion hook";
    panel.UpdateTimers();
    EXPECT_EQ(panel.GetTimerCount(), 0u);
    bool completed42 = false;
    for (const std::string& line : log.Lines())
        completed42 = completed42 || line.find("completed 42") != std::string::npos;
    EXPECT_TRUE(completed42);
}

TEST_F(InGamePanelTimersTest, TheExpiredTimerGoesAndNotTheFirstOfItsId)
{
    panel.AddTimer(5, 10.0f);
    panel.AddTimer(5, 1.0f);
    panel.UpdateTimers();
    ASSERT_EQ(panel.GetTimerCount(), 1u);
    // The count of 1 above does not tell which timer is left. With 8 more seconds the long one
    // stands at 9 of 10 and stays, whereas a leftover short one would go in this pass.
    Vision::GetTimer()->SetTimeDifference(8.0f);
    panel.UpdateTimers();
    EXPECT_EQ(panel.GetTimerCount(), 1u) << "the long one still runs";
    panel.UpdateTimers();
    EXPECT_EQ(panel.GetTimerCount(), 0u);
}

TEST_F(InGamePanelTimersTest, RemovingAndClearingOutsideTheCountingPass)
{
    panel.AddTimer(1, 5.0f)->SetCustomData(&panel);
    panel.AddTimer(2, 5.0f);
    panel.AddTimer(1, 5.0f);
    // Only one of the two timers with id 1 goes, and the log line about custom data shows that it
    // is the first, the one that carries the data.
    panel.RemoveTimer(1);
    EXPECT_TRUE(log.Contains("RemoveTimer CustomData Not Release"));
    EXPECT_EQ(panel.GetTimerCount(), 2u);
    panel.RemoveTimer(99);
    EXPECT_EQ(panel.GetTimerCount(), 2u);
    panel.ClearAllTimers();
    EXPECT_EQ(panel.GetTimerCount(), 0u);
}

TEST_F(InGamePanelTimersTest, NamedTimerIdsAreTheNamesHashPlusACounterThatWrapsAfterAMillionAndOne)
{
    const uint32_t hash = VHashString::GetHash("Tick");
    // Subtracting the hash in unsigned arithmetic gives the counter back even if the sum
    // overflowed. The start value is taken as found, so the test does not depend on how many named
    // timers were made before.
    uint32_t previous = static_cast<uint32_t>(panel.AddTimerEx("Tick", 1.0f)->GetID()) - hash;
    int wraps = 0;
    // The counter runs from 0 to 1000001, which is 1000002 values. That many steps visit each
    // value once, so exactly one wrap is met wherever the counter started.
    for (int i = 0; i < 1000002; ++i)
    {
        const uint32_t counter = static_cast<uint32_t>(panel.AddTimerEx("Tick", 1.0f)->GetID()) - hash;
        if (counter == 0)
        {
            EXPECT_EQ(previous, 1000001u);
            ++wraps;
        }
        else
        {
            EXPECT_EQ(counter, previous + 1);
        }
        previous = counter;
        // Clearing in each round keeps the panel from piling up a million timers, and shows that
        // it does not reset the counter.
        panel.ClearAllTimers();
    }
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(panel.AddTimerEx("Tick", 1.0f)->GetUserString(), "Tick");
}
} // namespace
