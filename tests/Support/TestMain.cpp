// The main of every test program. The tests run in a temporary folder of their own as the working directory,
// so that whatever the program writes beside itself (the configuration object's "General.ini" first of all)
// lands there and goes away with it. The parts of the program are connected as start-up connects them, and each
// test starts in a loaded district with nothing outstanding. The tests that QM_TEST_SKIP names (GoogleTest
// patterns, ':' between them) do not run whatever the filter: a sanitizer run leaves out what cannot run under
// it, while each ctest entry keeps a filter of its own.
#include "tests/Support/CleanStartListener.h"
#include "tests/Support/TempDir.h"

#include "GameClient/System/ProgramParts.h"
#include "Platform/Engine/VisGame_cl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
void SkipNamedTests()
{
    const char* skip = std::getenv("QM_TEST_SKIP");
    if (skip == nullptr || *skip == '\0')
        return;
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    filter += skip;
    GTEST_FLAG_SET(filter, filter);
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    SkipNamedTests();
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const Testing::TempDir home;
    std::filesystem::current_path(home.Path());
    ConnectProgramParts();
    ::testing::UnitTest::GetInstance()->listeners().Append(new Testing::CleanStartListener);
    const int result = RUN_ALL_TESTS();
    // The entities a test left in the engine's game end here, while everything they reach still lives, as the
    // engine's shutdown ends them in the client; the program's static destruction would only drop the list.
    Vision::Game.RemoveAllEntities();
    return result;
}
