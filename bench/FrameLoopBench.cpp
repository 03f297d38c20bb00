// The cost of one idle turn of the main loop: an engine frame through the application object and the
// per-frame services, with no objects, the scene manager on its empty scene and no network traffic.
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/FrameLoop.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/QMFramework.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/System/Testing.h"
#include "GameClient/System/VGameTimer.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Testing.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace
{
void BM_IdleFrame(benchmark::State& state)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("qmbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    if (::chdir(root.c_str()) != 0)
        state.SkipWithError("no data root");
    CGeneral::SetOptionLink(&COptionManager::GetInstance());
    CGeneral general(root.string());
    GeneralTesting::UseInstance(&general);
    OS::Testing::SetMessageBoxEcho(false);
    OS::Testing::SetTickCount(1000);
    g_Process.application = VSmartPtr<QMFramework>(new QMFramework);
    g_Process.application->Init(nullptr, 0x100, 1280, 720, 0x112, 5);
    SceneManager::GetInstance().Init();
    Vision::SetTimer(new VGameTimer(true));
    for (auto _ : state)
    {
        OS::Testing::AdvanceTickCount(9); // just past the frame cap
        benchmark::DoNotOptimize(RunFrame());
    }
    SceneManager::GetInstance().Deinit();
    g_Process.application->DeInit();
    g_Process.application = VSmartPtr<QMFramework>();
    GeneralTesting::UseInstance(nullptr);
    CGeneral::SetOptionLink(nullptr);
    OS::Testing::UseSystemClocks();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_IdleFrame);
} // namespace
