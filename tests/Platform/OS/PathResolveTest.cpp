/*
 * Checks how Windows-style paths map to names stored on a case-sensitive file system, how two
 * parts are joined, and how names compare without case.
 */
#include "Platform/OS/PathResolve.h"

#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
TEST(PathResolveTest, FindsAStoredNameRegardlessOfCaseThroughABackslashPath)
{
    Testing::TempDir dir;
    const std::string stored = dir.Write("assets/table/tb_broach_set.res", "x");
    EXPECT_EQ(OS::ResolvePath(dir.Path() + "\\Assets\\Table\\Tb_Broach_Set.res"), stored);
}

TEST(PathResolveTest, KeepsMissingComponentsAsGiven)
{
    Testing::TempDir dir;
    dir.Write("Option/a.txt", "x");
    // The existing folder takes its stored spelling, option becoming Option, while New and
    // File.ini match nothing and keep the caller's.
    EXPECT_EQ(OS::ResolvePath(dir.Path() + "\\option\\New\\File.ini"), dir.Path() + "/Option/New/File.ini");
}

TEST(PathResolveTest, JoinsWithOneSeparator)
{
    EXPECT_EQ(OS::JoinPath("..\\Assets\\", "\\Table\\a.res"), "../Assets/Table/a.res");
    // An empty first part adds no separator, which would otherwise turn a relative path into an
    // absolute one.
    EXPECT_EQ(OS::JoinPath("", "a\\b"), "a/b");
}
TEST(PathResolveTest, NamesEqualIgnoringCaseFoldOnlyAsciiLetters)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool equal;
    };
    // The pairs [ and {, and the UTF-8 bytes 89 and A9, differ by 0x20 just as A and a do, so
    // folding by that bit without a letter check would wrongly match them.
    const Case cases[] = {
        {"MinimapPanel", "minimappanel", true}, {"MINIMAP", "minimap", true},   {"Map", "Maps", false},
        {"Map", "Mop", false},                  {"", "", true},                 {"[", "{", false},
        {"\xC3\x89", "\xC3\xA9", false},        {"\xC3\xA9", "\xC3\xA9", true}, {"A1_b", "a1_B", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(OS::EqualsIgnoreCase(c.a, c.b), c.equal);
    }
}
} // namespace
