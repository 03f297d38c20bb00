// An idle client in the world beside the floor of its frame rate. The shipped program, on a copy of the sample
// data root, enters the test world offline and stands there for a short and for a long while; the difference of
// the two runs' processor time over the difference of their wall time is what the idle frames take, start-up and
// shutdown cancelling out. The floor is a child process that does nothing but wake at the frame cap, run for the
// same two whiles. "client_cpu_pct" and "floor_cpu_pct" are per cent of one core; "ratio" is client over floor.
#include "tests/EndToEnd/SampleClient.h"
#include "tests/Support/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <sys/resource.h>

namespace
{
// The frame cap of the sample General.ini (the default minimum frame time).
constexpr double kFrameSeconds = 1.0 / 120.1;
constexpr int32_t kShortFrames = 120;
constexpr int32_t kLongFrames = 1320;

struct Usage
{
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
};

double ChildrenCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The processor and wall time of one child run, reaped before this returns.
template <class Run> Usage Measure(Run&& run)
{
    const double cpuStart = ChildrenCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    run();
    return {ChildrenCpuSeconds() - cpuStart,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count()};
}

std::string IdleScript(int32_t frames)
{
    return "wait log \"Play Scene ActivateScene >> End\" 60\nwait frames 60\nwait frames " + std::to_string(frames) +
           "\nquit\n";
}

void WakeAtTheFrameCap(int32_t frames)
{
    timespec due{};
    ::clock_gettime(CLOCK_MONOTONIC, &due);
    const long step = static_cast<long>(kFrameSeconds * 1e9);
    for (int32_t frame = 0; frame < frames; ++frame)
    {
        due.tv_nsec += step;
        if (due.tv_nsec >= 1000000000L)
        {
            due.tv_nsec -= 1000000000L;
            ++due.tv_sec;
        }
        ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
    }
}

// Per cent of a core that the long run took beyond the short one.
double Share(const Usage& shortRun, const Usage& longRun)
{
    const double wall = longRun.wallSeconds - shortRun.wallSeconds;
    return wall > 0.0 ? 100.0 * (longRun.cpuSeconds - shortRun.cpuSeconds) / wall : 0.0;
}

void BM_IdleClientInTheWorld(benchmark::State& state)
{
    const Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineQuietIni);
    const std::string shortScript = client.WriteDataFile("Scripts/Player/idle-short.txt", IdleScript(kShortFrames));
    const std::string longScript = client.WriteDataFile("Scripts/Player/idle-long.txt", IdleScript(kLongFrames));
    double clientShare = 0.0;
    double floorShare = 0.0;
    for (auto _ : state)
    {
        bool played = true;
        const auto play = [&](const std::string& script)
        { return [&, script] { played = client.Play(script).status.exitCode == 0 && played; }; };
        const Usage clientShort = Measure(play(shortScript));
        const Usage clientLong = Measure(play(longScript));
        if (!played)
        {
            state.SkipWithError("the client did not play its script to the end");
            return;
        }
        const Usage floorShort = Measure([] { Testing::RunInChild([] { WakeAtTheFrameCap(kShortFrames); }); });
        const Usage floorLong = Measure([] { Testing::RunInChild([] { WakeAtTheFrameCap(kLongFrames); }); });
        clientShare = Share(clientShort, clientLong);
        floorShare = Share(floorShort, floorLong);
    }
    state.counters["client_cpu_pct"] = clientShare;
    state.counters["floor_cpu_pct"] = floorShare;
    state.counters["ratio"] = floorShare > 0.0 ? clientShare / floorShare : 0.0;
}
BENCHMARK(BM_IdleClientInTheWorld)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
} // namespace
