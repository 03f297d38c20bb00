#pragma once
// One line of a player script as parsed: what the person at the window does next.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/UIRuntime/ScaleformMovieScript.h"

struct PlayerCommand
{
    enum class Kind : uint8_t
    {
        Press,
        Release,
        Tap,
        Click,
        Console,
        WaitFrames,
        WaitSeconds,
        WaitLog,
        WaitCall,
        WaitScene,
        WaitConsole,
        PrintUi,
        PrintScreen,
        PrintSounds,
        PrintCalls,
        PrintContents,
        PrintMember,
        PrintScene,
        PrintPlayer,
        Quit,
        MoveMouse,
        PointMouse,
        TurnWheel,
        PadConnect,
        PadDisconnect,
        PadControl
    };

    Kind kind = Kind::Quit;
    int32_t line = 0;
    // Press, release, tap: an engine key number, or a mouse button index when `mouseButton` is set.
    int32_t key = 0;
    bool mouseButton = false;
    // Click, wait call, print calls, print contents and print member: the movie's file name without folder and
    // extension, as written.
    std::string movie;
    // Click: the method; wait call: the function; print member: the member's dotted path; wait log and wait console: the text;
    // wait scene: the scene's name; console: the whole console line; pad connect: the pad's device name.
    std::string name;
    // Click: the arguments, arrays and objects among them made by the movie when the call is made.
    std::vector<ScaleformScriptArg> args;
    uint64_t frames = 0;
    // Wait console: the console line run every frame until a log line holds `name`.
    std::string consoleLine;
    // Wait seconds: the time; wait log, wait call, wait scene and wait console: the limit.
    double seconds = 0.0;
    // Move: the mouse's movement in half-screens (x to the right, y down); wheel: the notches (up positive).
    double moveX = 0.0;
    double moveY = 0.0;
    int32_t notches = 0;
    // Point: the cursor's place on the screen in pixels.
    int32_t pointX = 0;
    int32_t pointY = 0;
    // Pad control: the control of pad 0 and the value it reads from now on.
    uint32_t padControl = 0;
    double padValue = 0.0;

    bool operator==(const PlayerCommand&) const = default;
};
