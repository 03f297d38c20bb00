#include "Platform/Engine/VisProfiling.h"

#include <gtest/gtest.h>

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
} // namespace
