#include "Platform/Engine/VColorRef.h"

#include <gtest/gtest.h>

namespace
{
TEST(VColorRefTest, ArgbWordsKeepTheirByteOrder)
{
    const VColorRef grey = VColorRef::FromARGB(0xFF808080u);
    EXPECT_EQ(grey, VColorRef(0x80, 0x80, 0x80, 0xFF));
    const VColorRef c = VColorRef::FromARGB(0x11223344u);
    EXPECT_EQ(c, VColorRef(0x22, 0x33, 0x44, 0x11));
    EXPECT_EQ(c.GetARGB(), 0x11223344u);
    EXPECT_EQ(V_RGBA_PURPLE.GetARGB(), 0xFFFF00FFu);
    EXPECT_EQ(VColorRef(), V_RGBA_WHITE);
}
} // namespace
