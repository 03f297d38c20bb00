#include "Platform/Engine/PlayerScript.h"

#include "Platform/Engine/PlayerScriptRunner.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/UIRuntime/VScaleformManager.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
std::string CurrentDirectory()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string(".") : path.string();
}

// Start-up makes the executable's folder current before the engine starts, so the folder the program was
// started in is taken before the program runs.
const std::string g_startDirectory = CurrentDirectory();

std::unique_ptr<PlayerScriptRunner>& ActiveRunner()
{
    // The runner stops listening to the log and to the movies when it goes, so both are made first and
    // outlive it.
    CDebugLog::GetInstance();
    VScaleformManager::GlobalManager();
    static std::unique_ptr<PlayerScriptRunner> runner;
    return runner;
}

bool g_failed = false;
PlayerScript::PanelReporter g_panelReporter;
PlayerScript::SceneReporter g_sceneReporter;
PlayerScript::PlayerReporter g_playerReporter;
} // namespace

namespace PlayerScript
{
void StartFromEnvironment()
{
    const char* path = std::getenv(kEnvironmentVariable);
    if (path && *path) Start(path);
}

void Start(const std::string& path)
{
    Stop();
    g_failed = false;
    ActiveRunner() =
        std::make_unique<PlayerScriptRunner>(OS::IsAbsolutePath(path) ? path : OS::JoinPath(g_startDirectory, path));
    g_failed = ActiveRunner()->HasFailed();
}

void StepFrame()
{
    std::unique_ptr<PlayerScriptRunner>& runner = ActiveRunner();
    if (!runner) return;
    runner->Step();
    g_failed = runner->HasFailed();
}

void Stop()
{
    ActiveRunner().reset();
}

bool HasFailed()
{
    return g_failed;
}

void SetPanelReporter(PanelReporter reporter)
{
    g_panelReporter = std::move(reporter);
}

std::string ReportPanel()
{
    const std::string panel = g_panelReporter ? g_panelReporter() : std::string();
    return panel.empty() ? "none" : panel;
}

void SetSceneReporter(SceneReporter reporter)
{
    g_sceneReporter = std::move(reporter);
}

SceneReport ReportScene()
{
    return g_sceneReporter ? g_sceneReporter() : SceneReport{};
}

void SetPlayerReporter(PlayerReporter reporter)
{
    g_playerReporter = std::move(reporter);
}

std::optional<PlayerReport> ReportPlayer()
{
    return g_playerReporter ? g_playerReporter() : std::nullopt;
}
} // namespace PlayerScript
