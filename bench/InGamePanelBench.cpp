// The in-game panel's frame (every dialog and widget updated, then the timers), idle and with twenty dialogs
// open, to compare with the 1/120.1 s frame of the loop; and its timers alone, 500 running with 50 running out
// a frame.
#include <benchmark/benchmark.h>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisTimer.h"

namespace
{
void RunPanelFrames(benchmark::State& state, int openDialogs)
{
    InGamePanel_cl* panel = new InGamePanel_cl("GameContainer.gfx");
    panel->AddRef();
    panel->Initialize();
    int opened = 0;
    for (int32_t type = 0; type < InGamePanel_cl::kDialogTypeCount && opened < openDialogs; ++type)
    {
        if (auto* dialog = panel->DialogOfType(type))
        {
            dialog->SetVisible(true);
            ++opened;
        }
    }
    for (int32_t id = 0; id < 10; ++id)
        panel->AddTimer(id, 1000.0f);
    for (auto _ : state)
        panel->OnPanelUpdate();
    panel->Deinitialize();
    panel->Release();
}

void BM_InGamePanelFrameIdle(benchmark::State& state)
{
    RunPanelFrames(state, 0);
}
void BM_InGamePanelFrameTwentyOpenDialogs(benchmark::State& state)
{
    RunPanelFrames(state, 20);
}
BENCHMARK(BM_InGamePanelFrameIdle);
BENCHMARK(BM_InGamePanelFrameTwentyOpenDialogs);
} // namespace

namespace
{
// 500 running panel timers of which 50 run out every frame; each frame starts 50 more, so the count stays.
void BM_InGamePanelTimersFiftyExpiringOfFiveHundred(benchmark::State& state)
{
    constexpr int32_t kTimers = 500;
    constexpr int32_t kExpiringPerFrame = 50;
    constexpr float kFrame = 1.0f / 120.1f;
    InGamePanel_cl* panel = new InGamePanel_cl("GameContainer.gfx");
    panel->AddRef();
    panel->Initialize();
    Vision::GetTimer()->SetTimeDifference(kFrame);
    // Timer i runs out in frame i / 50, a little before the frame's end.
    for (int32_t id = 0; id < kTimers; ++id)
        panel->AddTimer(id, (static_cast<float>(id / kExpiringPerFrame) + 0.5f) * kFrame);
    int32_t nextId = kTimers;
    for (auto _ : state)
    {
        panel->UpdateTimers();
        for (int32_t i = 0; i < kExpiringPerFrame; ++i)
            panel->AddTimer(nextId++, (kTimers / kExpiringPerFrame - 0.5f) * kFrame);
    }
    state.counters["timers"] = static_cast<double>(panel->GetTimerCount());
    Vision::GetTimer()->SetTimeDifference(0.0f);
    panel->Deinitialize();
    panel->Release();
}
BENCHMARK(BM_InGamePanelTimersFiftyExpiringOfFiveHundred);
} // namespace
