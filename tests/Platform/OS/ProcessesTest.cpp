#include "Platform/OS/Processes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace
{

TEST(ProcessesTest, FindsThisProcessByExecutableNameWithOrWithoutExe)
{
    const uint32_t self = OS::GetCurrentProcessId();
    for (const char* name : {"PlatformTests", "platformtests.EXE", "C:\\Game\\PlatformTests.exe"})
    {
        SCOPED_TRACE(name);
        const auto found = OS::FindProcessesByName(name);
        EXPECT_NE(std::find(found.begin(), found.end(), self), found.end());
    }
    EXPECT_TRUE(OS::FindProcessesByName("NoSuchProgram.exe").empty());
}
} // namespace
