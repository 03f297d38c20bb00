#include "Platform/OS/PathResolve.h"

#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(OS::ResolvePath(dir.Path() + "\\option\\New\\File.ini"), dir.Path() + "/Option/New/File.ini");
}

TEST(PathResolveTest, JoinsWithOneSeparator)
{
    EXPECT_EQ(OS::JoinPath("..\\Assets\\", "\\Table\\a.res"), "../Assets/Table/a.res");
    EXPECT_EQ(OS::JoinPath("", "a\\b"), "a/b");
}
} // namespace
