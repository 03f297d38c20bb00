#pragma once
// The person at the window. The headless program has no user; its input is a player script (one command a
// line: keys and mouse buttons, a movie's external-interface calls, console lines, waits, printing the UI
// state, quitting), named by the environment variable QM_PLAYER_SCRIPT and played by PlayerScriptRunner.
// The engine starts the script when it starts and steps it at the start of every frame.
#include <functional>
#include <string>

namespace PlayerScript
{
constexpr const char* kEnvironmentVariable = "QM_PLAYER_SCRIPT";
// The program's exit code after a failed script.
constexpr int kFailedExitCode = 2;

// The program's answer to "which panel is current": the panel's class name, empty for none.
using PanelReporter = std::function<std::string()>;

// Starts the script that QM_PLAYER_SCRIPT names; a relative path is taken from the folder the program was
// started in. Nothing when the variable is unset or empty.
void StartFromEnvironment();
// Starts the script file in place of the running one.
void Start(const std::string& path);
// Once per engine frame, before the frame's input is processed.
void StepFrame();
// The script stops; whether it failed stays known.
void Stop();
// Whether the script of this run failed.
bool HasFailed();

// The program registers its reporter at start-up and removes it (an empty function) at shutdown.
void SetPanelReporter(PanelReporter reporter);
// The current panel's class name, or "none".
std::string ReportPanel();
} // namespace PlayerScript
