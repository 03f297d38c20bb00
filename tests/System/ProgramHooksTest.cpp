#include "GameClient/System/ProgramHooks.h"

#include "GameClient/System/Hook.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "tests/Support/LogCapture.h"
#include "tests/System/ProcessSpineFixture.h"

#include <set>

namespace
{
using Testing::ProcessSpineTest;
using Names = std::vector<std::string>;

std::string FullName(const char* owner, const char* hook)
{
    return std::string(owner) + "::" + hook;
}

// The program's own start-up binds every hook but the waiting ones, and none of those.
TEST_F(ProcessSpineTest, StartUpBindsEveryHookThatDoesNotWaitAndNoneThatWaits)
{
    CopySampleTables();
    ASSERT_TRUE(StartUp());
    Names unbound, boundWhileListed;
    std::set<std::string> seen;
    ForEachProgramHook(
        [&](const HookBase& hook)
        {
            const std::string name = FullName(hook.GetOwner(), hook.GetName());
            seen.insert(name);
            const bool waits = FindWaitingHook(hook.GetOwner(), hook.GetName()) != nullptr;
            if (!hook.IsBound() && !waits) unbound.push_back(name);
            if (hook.IsBound() && waits) boundWhileListed.push_back(name);
        });
    EXPECT_FALSE(ShutDown());
    EXPECT_EQ(unbound, Names{});
    EXPECT_EQ(boundWhileListed, Names{});
    Names listedButMissing;
    for (const WaitingHook& row : GetWaitingHooks())
        if (!seen.count(FullName(row.owner, row.hook))) listedButMissing.push_back(FullName(row.owner, row.hook));
    EXPECT_EQ(listedButMissing, Names{});
}

TEST(WaitingHooksTest, EveryRowIsListedOnceAndNamesWhatItWaitsFor)
{
    std::set<std::string> names;
    for (const WaitingHook& row : GetWaitingHooks())
    {
        SCOPED_TRACE(FullName(row.owner, row.hook));
        EXPECT_TRUE(names.insert(FullName(row.owner, row.hook)).second);
        EXPECT_GT(std::string(row.waitsFor).size(), 3u);
    }
}

// The hooks' lines are information lines: an earlier test's configuration may have set a lower log level.
class HookTest : public ::testing::Test
{
protected:
    void SetUp() override { CDebugLog::GetInstance()->SetNormalLogLv(2); }
    void TearDown() override { CDebugLog::GetInstance()->SetNormalLogLv(m_level); }

    int32_t m_level = CDebugLog::GetInstance()->GetNormalLogLv();
};

TEST_F(HookTest, AnUnboundHookAnswersItsNeutralValueAndSaysSoOnce)
{
    Testing::LogCapture log;
    const Hook<int32_t(int32_t)> level{"Owner", "level", -1};
    const Hook<void(int32_t)> notify{"Owner", "notify"};
    EXPECT_EQ(level(3), -1);
    EXPECT_EQ(level(4), -1);
    notify(1);
    notify(2);
    EXPECT_EQ(log.Lines(), (Names{"Owner::level is not bound", "Owner::notify is not bound"}));
}

TEST_F(HookTest, ABoundHookCallsItsFunctionAndUnbindingReturnsToTheNeutralValue)
{
    Testing::LogCapture log;
    Hook<int32_t(int32_t)> twice{"Owner", "twice", 0};
    twice = [](int32_t value) { return value * 2; };
    EXPECT_TRUE(twice.IsBound());
    EXPECT_EQ(twice(21), 42);
    EXPECT_TRUE(log.Lines().empty());
    twice = nullptr;
    EXPECT_FALSE(twice.IsBound());
    EXPECT_EQ(twice(21), 0);
    EXPECT_EQ(log.Lines(), Names{"Owner::twice is not bound"});
}
} // namespace
