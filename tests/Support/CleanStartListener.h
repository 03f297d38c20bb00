#pragma once
// Every test starts in a district whose world is loaded, with no skill request outstanding, whatever the test before
// it did: the parser's maze flags and last skill request, the world manager's world kind and the world-ready flag are
// process-wide, and a test that loads a maze, begins a world load or sends a skill leaves them behind.
#include <gtest/gtest.h>

namespace Testing
{
class CleanStartListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
};
} // namespace Testing
