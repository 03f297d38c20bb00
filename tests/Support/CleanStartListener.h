#pragma once
// Every test starts in a district whose world is loaded, with no skill request outstanding, no shader library
// loaded, no on-screen text, no entity in the engine's game and the OS clocks running as the system's, whatever the
// test before it did: the parser's maze flags and last skill request, the world manager's world kind, the
// world-ready flag, the loaded shader libraries, the engine's on-screen messages, its entities (the main camera
// among them) and the held clocks are process-wide, and a test that loads a maze, begins a world load, sends a
// skill, draws a plate, prints a developer line, leaves an entity or holds a clock leaves them behind. The clocks are let go again when a test ends, so that a clock a test held reaches
// nothing that runs after it.
#include <gtest/gtest.h>

namespace Testing
{
class CleanStartListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
};
} // namespace Testing
