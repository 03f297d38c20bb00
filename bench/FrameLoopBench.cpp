// The main loop at rest: the cost of one idle turn (an engine frame through the application object and the
// per-frame services, with no objects, the scene manager on its empty scene and no network traffic), and the
// processor time an idle client takes while the frame cap holds it to its frame rate.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/FrameLoop.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/QMFramework.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/System/VGameTimer.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Testing.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{
// A started engine on the empty scene over a data root of its own, with the default frame cap of 1/120.1 s.
class IdleClient
{
public:
    explicit IdleClient(benchmark::State& state)
        : m_root(std::filesystem::temp_directory_path() / ("qmbench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_root);
        if (::chdir(m_root.c_str()) != 0)
            state.SkipWithError("no data root");
        CGeneral::SetOptionLink(&COptionManager::GetInstance());
        m_general = std::make_unique<CGeneral>(m_root.string());
        GeneralTesting::UseInstance(m_general.get());
        OS::Testing::SetMessageBoxEcho(false);
        g_Process.application = VSmartPtr<QMFramework>(new QMFramework);
        g_Process.application->Init(nullptr, 0x100, 1280, 720, 0x112, 5);
        SceneManager::GetInstance().Init();
        Vision::SetTimer(new VGameTimer(true));
        // The loop's last frame times belong to the timer the previous benchmark ran on.
        Vision::GetTimer()->Update();
        const float now = Vision::GetTimer()->GetTime();
        GetFrameLoopState() = {now, now};
    }
    ~IdleClient()
    {
        SceneManager::GetInstance().Deinit();
        g_Process.application->DeInit();
        g_Process.application = VSmartPtr<QMFramework>();
        GeneralTesting::UseInstance(nullptr);
        m_general.reset();
        CGeneral::SetOptionLink(nullptr);
        OS::Testing::UseSystemClocks();
        std::filesystem::remove_all(m_root);
    }
    IdleClient(const IdleClient&) = delete;
    IdleClient& operator=(const IdleClient&) = delete;

    uint64_t Frames() const { return g_Process.application->GetFrameCount(); }

private:
    std::filesystem::path m_root;
    std::unique_ptr<CGeneral> m_general;
};

void BM_IdleFrame(benchmark::State& state)
{
    OS::Testing::SetTickCount(1000);
    IdleClient client(state);
    for (auto _ : state)
    {
        OS::Testing::AdvanceTickCount(9); // just past the frame cap
        benchmark::DoNotOptimize(RunFrame());
    }
}
BENCHMARK(BM_IdleFrame);

double ProcessCpuSeconds()
{
    timespec cpu{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
}

// 120 frames of the loop on the real clock, about one second at the cap. "cpu_share" is the processor time
// the process took per second of that run: 1 is a whole core.
void BM_IdleSecondAtTheFrameCap(benchmark::State& state)
{
    IdleClient client(state);
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state)
    {
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        const uint64_t end = client.Frames() + 120;
        while (client.Frames() < end)
            benchmark::DoNotOptimize(RunFrame());
        cpuSeconds += ProcessCpuSeconds() - cpuStart;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    state.counters["cpu_share"] = wallSeconds > 0.0 ? cpuSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_IdleSecondAtTheFrameCap)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
