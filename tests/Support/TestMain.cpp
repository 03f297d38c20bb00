// The main of every test program. The tests run in a temporary folder of their own as the working directory,
// so that whatever the program writes beside itself (the configuration object's "General.ini" first of all)
// lands there and goes away with it. The parts of the program are connected as start-up connects them, and each
// test starts in a loaded district with nothing outstanding.
#include "tests/Support/CleanStartListener.h"
#include "tests/Support/TempDir.h"

#include "GameClient/System/ProgramParts.h"
#include "Platform/Engine/VisGame_cl.h"

#include <gtest/gtest.h>

#include <filesystem>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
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
