#include "GameClient/UI/Widgets/VUserInterfaceItemArray.h"

#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
struct Step
{
    int32_t count;
    int32_t growBy;
    bool freeWhenEmpty;
    int32_t size;
    int32_t capacity;
    int32_t storedGrowBy;
};

TEST(ItemArrayTest, SizesGrowByTheStepOrHalfTheCapacityAndFreeWhenEmptied)
{
    const Step steps[] = {
        {3, -1, true, 3, 3, 0},    // first storage: the count (grow-by argument -1)
        {4, -1, true, 4, 7, 0},    // step 0: half of 3, at least 4
        {8, -1, true, 8, 11, 0},   // half of 7 is 3, at least 4: 7 + 4
        {2, 5, true, 2, 11, 5},    // shrinking keeps the storage; the grow-by is replaced
        {12, -1, true, 12, 16, 5}, // 11 + 5
        {40, -1, true, 40, 40, 5}, // at least the count
        {0, -1, false, 0, 40, 5},  // emptied but kept
        {0, -1, true, 0, 0, 5},    // freed
        {2, 6, true, 2, 6, 6},     // first storage: the larger of count and grow-by
    };
    VUserInterfaceItemArray items;
    int line = 0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(line++);
        items.SetSize(step.count, step.growBy, step.freeWhenEmpty);
        EXPECT_EQ(items.GetSize(), step.size);
        EXPECT_EQ(items.GetCapacity(), step.capacity);
        EXPECT_EQ(items.GetGrowBy(), step.storedGrowBy);
    }
}

TEST(ItemArrayTest, GrowingKeepsTheSlotsAndAddsEmptyOnes)
{
    VUserInterfaceItemArray items;
    items.SetSize(2);
    items.At(1)->SetDialogMark(1);
    items.SetSize(9);
    EXPECT_EQ(items.At(1)->GetDialogMark(), 1);
    EXPECT_TRUE(items.At(8)->IsEmpty());
    EXPECT_EQ(items.At(8)->GetSlotIndex(), -1);
}

TEST(ItemArrayTest, AnIndexOutsideTheArrayIsRefusedWithItsLogLine)
{
    Testing::LogCapture log;
    VUserInterfaceItemArray items;
    items.SetSize(3);
    for (const int32_t index : {-1, 3, 121})
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(items.At(index), nullptr);
        EXPECT_TRUE(log.Contains("VUserInterfaceSlotArray::At>> Wrong index(" + std::to_string(index) + ")"));
    }
    const VUserInterfaceItemArray& constItems = items;
    EXPECT_EQ(constItems.At(2), items.At(2));
}
} // namespace
