#pragma once
// Every test starts in a district whose world is loaded, with no skill request outstanding, no shader library loaded,
// no on-screen text, no entity in the engine's game, the damage display unloaded, the graphic settings and the main
// view's camera as the program started with them, the open classes read from the class table, no party matching under
// way, no room entered or waited for, no loading tips kept, the server's clock not yet known, the engine's reports on,
// the render loops unlocked and the OS clocks running as the system's, whatever the test before it did: the parser's
// maze flags and last skill request, the world manager's world kind, the world-ready flag, the loaded shader libraries,
// the engine's on-screen messages, its entities (the main camera among them), the damage display, the plug-in's graphic
// settings, the main camera's place, the configuration's source of open classes, the party matching's matched players,
// the room manager's room and its wait after an entry request, the loading tips and their key, the server's clock, the
// engine's reports and the held clocks are process-wide, and a test that loads a maze, begins a world load, sends a
// skill, draws a plate, prints a developer line, leaves an entity or a scene active, narrows the view distance, moves
// the view, takes the source away, enters a matching, asks to enter a room, runs the program's start-up or holds a
// clock leaves them behind. The managers the fixtures guard (ProcessStateGuard) are as the program started too, and no
// key is held and no pad connected. When a test ends, it is held to the movies the program ships and the clocks are let
// go again, so that a clock a test held reaches nothing that runs after it.
#include <gtest/gtest.h>

#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "tests/Support/ProcessStateGuard.h"

namespace Testing
{
class CleanStartListener : public ::testing::EmptyTestEventListener
{
public:
    // Takes the process-wide managers, the graphic settings and the main camera's place as they are now, before the
    // first test.
    CleanStartListener();

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    // The managers the UI and scene fixtures put back after their tests, put back before every test as well, so
    // that a test of no fixture (a frame time, an option, a world it set) leaves nothing for the next one.
    ProcessStateGuard m_startState;
    SystemOption m_graphicSettings;
    hkvVec3 m_cameraPosition;
    hkvMat3 m_cameraRotation;
};
} // namespace Testing
