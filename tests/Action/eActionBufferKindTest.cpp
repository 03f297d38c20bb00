/*
 * Checks the names of action buffer kinds: a few from the named range are compared exactly, and
 * the values from 19 up must answer null.
 */
#include "GameClient/Action/eActionBufferKind.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(eActionBufferKindTest, OnlyTheFirstNineteenKindsHaveOverlayNames)
{
    struct Case
    {
        uint8_t kind;
        const char* name;
    };
    // The comma inside the second name is part of the expected text. 255 is the largest kind a
    // byte can hold.
    const Case kCases[] = {{ACT_DAMAGE, "ACT_DAMAGE"},       {ACT_DELAY_EFFECT, "ACT_DELAY_EFFECT,"},
                           {ACT_MOVING_INPUT, "ACT_MOVING_INPUT"}, {ACT_USER_DATA, "ACT_USER_DATA"},
                           {19, nullptr},                    {ACT_DEFENSE_TYPE, nullptr},
                           {255, nullptr}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(int{c.kind});
        const char* name = GetActionBufferKindName(c.kind);
        if (!c.name)
            EXPECT_EQ(name, nullptr);
        else
            EXPECT_EQ(std::string(name ? name : "(null)"), c.name);
    }
}
} // namespace
