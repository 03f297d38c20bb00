// The in-game panel's frame (every dialog and widget updated, then the timers), idle and with twenty dialogs
// open, to compare with the 1/120.1 s frame of the loop.
#include <benchmark/benchmark.h>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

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
        if (auto* dialog = panel->GetDialogAs<QuillmarshDialogBase_cl>(type))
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
