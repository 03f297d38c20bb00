#pragma once
// Every test starts in a district whose world is loaded, with no skill request outstanding and no shader library
// loaded, whatever the test before it did: the parser's maze flags and last skill request, the world manager's world
// kind, the world-ready flag and the loaded shader libraries are process-wide, and a test that loads a maze, begins
// a world load, sends a skill or draws a plate leaves them behind.
#include <gtest/gtest.h>

namespace Testing
{
class CleanStartListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
};
} // namespace Testing
