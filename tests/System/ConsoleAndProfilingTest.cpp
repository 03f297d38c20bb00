/*
 * Checks the console's "list" action and the registration of the game's profiling elements. The
 * action tests put a manager of their own in place of the engine's, run a command through it and
 * compare the lines it collected. The profiling tests work on the engine's global element
 * registry, so the first one resets it before and after. Creating the profiling object adds the
 * element tree, and destroying it takes out only part of it.
 */
#include "GameClient/Core/QuillmarshProfiling_cl.h"
#include "GameClient/System/ActionContainer.h"
#include "GameClient/System/QuillmarshModule.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VModule.h"
#include "Platform/Engine/VisProfiling.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using OutputLines = std::vector<std::string>;

class ListActionTest : public ::testing::Test
{
protected:
    // The order of registration is the order in which "list" prints the modules, so Vision must
    // come before Quillmarsh.
    void SetUp() override
    {
        ActionContainer::Register();
        manager.RegisterModule(&Vision::GetEngineModule());
        manager.RegisterModule(&GetQuillmarshModule());
        Vision::SetActionManager(&manager);
    }
    // The manager is a member and dies with the fixture; without this the engine would keep a
    // pointer to a destroyed object.
    void TearDown() override { Vision::SetActionManager(previous); }

    // Initialised when the fixture is constructed, before SetUp swaps the manager, and so holds
    // the one to restore.
    VActionManager* previous = Vision::GetActionManager();
    VActionManager manager;
};

TEST_F(ListActionTest, WithoutArgumentsListsEveryModuleAndTheUsage)
{
    EXPECT_TRUE(manager.Execute("list"));
    EXPECT_EQ(manager.TakeOutput(),
              (OutputLines{"Module: Vision (Vision Engine)", "Module: Quillmarsh (This module contains some classes)",
                           "List <modulename> for list of actions in module."}));
}

TEST_F(ListActionTest, ANamedModuleIsFoundWithoutRegardToCase)
{
    // The engine module holds what start-up registered into it in this process (the sound commands, "list").
    OutputLines expected{"Module Vision (Vision Engine)"};
    for (const VModule::ActionType& action : Vision::GetEngineModule().GetActionTypes())
        expected.push_back("  " + action.name);
    // Guards the comparison below: the expected lines are built from the live module, and an empty
    // module would otherwise pass with its heading alone.
    ASSERT_NE(std::find(expected.begin(), expected.end(), "  list"), expected.end());
    EXPECT_TRUE(manager.Execute("list vision"));
    EXPECT_EQ(manager.TakeOutput(), expected);
}

TEST_F(ListActionTest, AnUnknownModuleWarnsAndListsAllModules)
{
    // An unknown module is no failure of the command: it succeeds and prints four lines, the
    // warning, the two modules and the usage.
    EXPECT_TRUE(manager.Execute("list Nowhere"));
    const OutputLines output = manager.TakeOutput();
    ASSERT_EQ(output.size(), 4u);
    EXPECT_EQ(output[0], "Warning: Module Nowhere not found!");
    EXPECT_EQ(output[3], "List <modulename> for list of actions in module.");
}

TEST(QuillmarshProfilingTest, RegistersTheElementTreeAndDropsOnlyTheSceneGroupOnDeletion)
{
    VisProfiling_cl::Reset();
    {
        // The inner scope ends the object's life before the checks that follow it.
        QuillmarshProfiling_cl profiling("Quillmarsh");
        EXPECT_EQ(QuillmarshProfiling_cl::GetInstance(), &profiling);
        ASSERT_NE(VisProfiling_cl::GetElement(1053), nullptr);
        EXPECT_EQ(VisProfiling_cl::GetElement(1053)->GetName(), "handle loadingscene tick");
        EXPECT_EQ(VisProfiling_cl::GetElement(1255)->GetName(), "Dialog Tick : 94");
        EXPECT_EQ(VisProfiling_cl::GetElement(1255)->GetParent()->GetId(), 1151);
        EXPECT_EQ(VisProfiling_cl::GetElement(1284)->GetName(), "UI Tick : 24");
        // The number in the name is the main command in hexadecimal: command 50 is 0x32, and the
        // mapping tested below sends it to 1302 + 50 = 1352.
        EXPECT_EQ(VisProfiling_cl::GetElement(1352)->GetName(), "packet parse : 32");
        EXPECT_EQ(VisProfiling_cl::GetElement(1353), nullptr);
    }
    EXPECT_EQ(QuillmarshProfiling_cl::GetInstance(), nullptr);
    EXPECT_EQ(VisProfiling_cl::GetElement(1050), nullptr);
    // The elements outside the scene group outlive the object, until the reset at the end clears
    // them too.
    EXPECT_NE(VisProfiling_cl::GetElement(1151), nullptr);
    // A dropped element's id is free again, as the next scene's profiling registers it anew.
    EXPECT_TRUE(VisProfiling_cl::AddElement(1050, "handle overall scene", 1));
    EXPECT_NE(VisProfiling_cl::GetElement(1050), nullptr);
    VisProfiling_cl::Reset();
    EXPECT_EQ(VisProfiling_cl::GetElement(1151), nullptr);
}

TEST(QuillmarshProfilingTest, ReceivedMessagesAreMeasuredByMainCommand)
{
    // Up to command 51 the element is 1302 plus the command; 52 and 60 share 1354.
    const std::pair<uint8_t, int32_t> cases[] = {{1, 1303}, {50, 1352}, {51, 1353}, {52, 1354}, {60, 1354}};
    for (const auto& [mainCommand, element] : cases)
        EXPECT_EQ(ProfilingId::PacketParseElement(mainCommand), element) << int(mainCommand);
}
} // namespace
