// The quick menu's news counts: each dialog that has an entry in the menu counts what the player has not looked
// at yet; the other dialog types have none.
#include <gtest/gtest.h>

#include <cstdint>

#include "GameClient/UI/System/QuickMenuDialog_cl.h"

namespace
{
TEST(QuickMenuNoticeTest, OnlyTheDialogsWithAnEntryCountTheirNews)
{
    QuickMenuDialog_cl menu;
    const struct
    {
        int32_t dialogType;
        int32_t count;
    } cases[] = {{0, 1}, {3, 1}, {8, 2}, {23, 1}, {28, 1}, {34, 1}, {38, 1}, {59, 1}, {1, 0}, {60, 0}, {-1, 0}};
    for (const auto& c : cases)
        for (int32_t i = 0; i < (c.count == 0 ? 1 : c.count); ++i)
            menu.AddNotifyCount(c.dialogType);
    for (const auto& c : cases)
        EXPECT_EQ(menu.GetNoticeCount(c.dialogType), c.count) << c.dialogType;
}
} // namespace
