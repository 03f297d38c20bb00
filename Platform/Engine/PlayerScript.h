#pragma once
// The person at the window. The headless program has no user; its input is a player script (one command a
// line: keys and mouse buttons, a movie's external-interface calls, console lines, waits, printing the UI
// state, quitting), named by the environment variable QM_PLAYER_SCRIPT and played by PlayerScriptRunner.
// The engine starts the script when it starts and steps it at the start of every frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace PlayerScript
{
constexpr const char* kEnvironmentVariable = "QM_PLAYER_SCRIPT";
// The program's exit code after a failed script.
constexpr int kFailedExitCode = 2;

// The program's answer to "which panel is current": the panel's class name, empty for none.
using PanelReporter = std::function<std::string()>;

// Where the program stands, as "print scene" and "wait scene" read it.
struct SceneReport
{
    // The current scene's name, empty for none.
    std::string scene;
    // Its activation has ended.
    bool active = false;
    // The world the program is in or is loading: "district" or "maze" (empty for none) and its id.
    std::string worldKind;
    int32_t worldId = 0;
    // No world is loading.
    bool worldReady = false;
};
using SceneReporter = std::function<SceneReport()>;

// The local player, as "print player" reads it.
struct PlayerReport
{
    uint32_t id = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Degrees.
    float yaw = 0.0f;
    float hp = 0.0f;
    float maxHp = 0.0f;
    // The object the player has targeted, none when it has none.
    std::optional<uint32_t> target;
};
// None while there is no local player.
using PlayerReporter = std::function<std::optional<PlayerReport>()>;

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
// The same for the scene and the local player; without a reporter, no scene and no player.
void SetSceneReporter(SceneReporter reporter);
SceneReport ReportScene();
void SetPlayerReporter(PlayerReporter reporter);
std::optional<PlayerReport> ReportPlayer();
} // namespace PlayerScript
