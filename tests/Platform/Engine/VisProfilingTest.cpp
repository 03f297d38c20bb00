#include "Platform/Engine/VisProfiling.h"

#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace
{
// Ids of either index: 0 and the small ones up to 4095 in the table, the rest (large and negative) in the map.
constexpr int32_t kIds[] = {0, 1302, 1354, 4095, 4096, 250000, -7};

TEST(VisProfilingTest, ElementsOfEveryIdAreFoundTimedAndGoWithTheirGroup)
{
    VisProfiling_cl::Reset();
    VProfilingNode* group = VisProfiling_cl::AddGroup("network");
    for (const int32_t id : kIds)
    {
        SCOPED_TRACE(id);
        ASSERT_TRUE(VisProfiling_cl::AddElement(id, "element", 0));
        EXPECT_FALSE(VisProfiling_cl::AddElement(id, "again", 0));
        VProfilingNode* element = VisProfiling_cl::GetElement(id);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetName(), "element");
        EXPECT_EQ(element->GetParent(), group);
        VisProfiling_cl::StartElementProfiling(id);
        VisProfiling_cl::StopElementProfiling(id);
        // A stop without a start adds nothing.
        const uint64_t timed = element->GetAccumulatedMicroseconds();
        VisProfiling_cl::StopElementProfiling(id);
        EXPECT_EQ(element->GetAccumulatedMicroseconds(), timed);
    }
    EXPECT_EQ(VisProfiling_cl::GetElement(1303), nullptr);
    EXPECT_EQ(VisProfiling_cl::GetElement(5000), nullptr);
    VisProfiling_cl::GetRoot()->RemoveAllChildren();
    for (const int32_t id : kIds)
        EXPECT_EQ(VisProfiling_cl::GetElement(id), nullptr) << id;
    // Starting or stopping an element that is gone does nothing.
    VisProfiling_cl::StartElementProfiling(1302);
    VisProfiling_cl::StopElementProfiling(250000);
    EXPECT_TRUE(VisProfiling_cl::AddElement(1302, "anew", 0));
    EXPECT_EQ(VisProfiling_cl::GetElement(1302)->GetName(), "anew");
    EXPECT_EQ(VisProfiling_cl::GetElement(1302)->GetParent(), VisProfiling_cl::GetRoot()) << "its group is gone";
    VisProfiling_cl::Reset();
}

// A start hands its stop the element it found; the stop measures the element its id names at the stop, whatever
// was added or removed in between (a handler of the message being timed can end the profiling or set it up anew).
TEST(VisProfilingTest, ARunsStopMeasuresTheElementItsIdNamesAtTheStop)
{
    constexpr int32_t kId = 1306;
    const auto add = [] { VisProfiling_cl::AddElement(kId, "anew", 0); };
    const auto removeAll = [] { VisProfiling_cl::GetRoot()->RemoveAllChildren(); };
    const auto start = [] { VisProfiling_cl::StartElementProfiling(kId); };
    struct Case
    {
        const char* name;
        bool registeredAtStart;
        std::function<void()> between;
        std::optional<uint64_t> timed; // the id's element after the stop; none when there is none
    };
    const Case kCases[] = {
        {"nothing changes", true, [] {}, 7},
        {"another element added", true, [] { VisProfiling_cl::AddElement(1307, "other", 0); }, 7},
        {"another group added", true, [] { VisProfiling_cl::AddGroup("other"); }, 7},
        {"every element removed", true, removeAll, std::nullopt},
        {"removed and added again", true, [&] { removeAll(); add(); }, 0},
        {"removed, added again and started", true, [&] { removeAll(); add(); start(); }, 7},
        {"added after the start", false, add, 0},
        {"added after the start and started", false, [&] { add(); start(); }, 7},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        VisProfiling_cl::Reset();
        VisProfiling_cl::AddGroup("network");
        if (c.registeredAtStart)
        {
            ASSERT_TRUE(VisProfiling_cl::AddElement(kId, "element", 0));
        }
        OS::Testing::SetMonotonicMicroseconds(1000);
        const VProfilingRun run = VisProfiling_cl::StartElementProfiling(kId);
        c.between();
        OS::Testing::AdvanceMonotonicMicroseconds(7);
        VisProfiling_cl::StopElementProfiling(run);
        const VProfilingNode* element = VisProfiling_cl::GetElement(kId);
        if (!c.timed)
        {
            EXPECT_EQ(element, nullptr);
            continue;
        }
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetAccumulatedMicroseconds(), *c.timed);
    }
    OS::Testing::UseSystemClocks();
    VisProfiling_cl::Reset();
}

// Stops the element of every id from a static destructor and writes what each measured to standard error. Made
// before any test runs, so it is destroyed after whatever the profiler made on its first use; armed only in the
// child process of the test below, whose exit runs it.
class StopsAtExit
{
public:
    void Arm() { m_armed = true; }
    ~StopsAtExit()
    {
        if (!m_armed)
            return;
        for (const int32_t id : kIds)
        {
            VisProfiling_cl::StopElementProfiling(id);
            const VProfilingNode* element = VisProfiling_cl::GetElement(id);
            std::fprintf(stderr, "%d %s\n", id,
                         element ? std::to_string(element->GetAccumulatedMicroseconds()).c_str() : "none");
        }
    }

private:
    bool m_armed = false;
};
StopsAtExit g_stopsAtExit;

TEST(VisProfilingTest, AStopFromAStaticDestructorStillTimesItsElement)
{
    // The child runs this program anew, so that its exit is a whole program's: every thread that a static's
    // destructor joins is there, and the profiler's state is first made after the object above.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string timed;
    for (const int32_t id : kIds)
        timed += std::to_string(id) + " 7\n";
    EXPECT_EXIT(
        {
            VisProfiling_cl::Reset();
            VisProfiling_cl::AddGroup("network");
            OS::Testing::SetMonotonicMicroseconds(1000);
            for (const int32_t id : kIds)
            {
                VisProfiling_cl::AddElement(id, "element", 0);
                VisProfiling_cl::StartElementProfiling(id);
            }
            OS::Testing::AdvanceMonotonicMicroseconds(7);
            g_stopsAtExit.Arm();
            std::exit(0);
        },
        testing::ExitedWithCode(0), timed);
    GTEST_FLAG_SET(death_test_style, style);
}
} // namespace
