// The overhead renderer draining a queue of 500 name plates, one a frame: each frame the scene-update callback,
// the engine's render pass of the plate contexts and the renderer's frame step, against the recording stat movie.
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Queues a batch of plates per iteration and then plays the engine's part by hand, frame by frame,
// until the renderer has nothing waiting and is idle again. The movie scripts are registered
// before the renderer is initialised. The renderer is a shared instance, so it and the UI runtime
// are reset at the end for the next run of the benchmark.
constexpr int kQueuedPlates = 500;

void RegisterPlateMovies()
{
    ScaleformMovieScript stat;
    stat.AuthoredSize(100, 100);
    for (const char* function : {"SetStatText", "SetGagueVisible", "SetGaugeInfo", "SetPointVisible", "SetPointInfo",
                                 "SetStatEnemy", "SetRePostion"})
        stat.Define("", function);
    stat.Member("IsLoadCompleteIcon", VScaleformValue(true));
    VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\HeadUpStat.gfx", stat);
    VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\speechbubble.gfx", ScaleformMovieScript());
    VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\targetmarker.gfx", ScaleformMovieScript());
}

void BM_OverheadRendererDrainsFiveHundredPlates(benchmark::State& state)
{
    GetUIEnvironment().gfxFlashLoad = true;
    RegisterPlateMovies();
    EntityHeadUpDisplayMgr& renderer = EntityHeadUpDisplayMgr::GetInstance();
    renderer.Init();
    // Sized once and never grown, because the renderer is handed pointers to the elements; a
    // reallocation would leave the queued ones dangling.
    std::vector<HeadUpStatRecord> records(kQueuedPlates);
    VisRenderableTextureConfig_t config;
    config.m_iWidth = 100;
    config.m_iHeight = 100;
    for (HeadUpStatRecord& record : records)
    {
        record.text1 = u"Wren";
        // Every record has a texture of its own, 100 by 100 like the authored size of the stat
        // movie.
        record.texture = VisRenderableTexture_cl::Create("RenderTexture", config);
    }
    int64_t frames = 0;
    for (auto _ : state)
    {
        for (int plate = 0; plate < kQueuedPlates; ++plate)
            renderer.RequestStatDraw(static_cast<uint32_t>(plate), EntityHeadUpDisplayMgr::kCharacter,
                                     &records[static_cast<size_t>(plate)]);
        // Both conditions are needed: the queue can already be empty while the last plate taken
        // from it is still being worked on.
        while (renderer.GetWaitingCount() > 0 || renderer.GetState() != EntityHeadUpDisplayMgr::kIdle)
        {
            Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
            Vision::Contexts.RenderFrame();
            renderer.Update();
            ++frames;
        }
        // Without this the recorded calls would pile up from one iteration to the next.
        renderer.GetStatMovie()->ClearCallLog();
    }
    // The total is divided by the iterations, so 5000 frames over 10 iterations are reported as
    // 500 per drain.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    renderer.Reset();
    UIRuntime::Testing::Reset();
}
BENCHMARK(BM_OverheadRendererDrainsFiveHundredPlates)->Unit(benchmark::kMillisecond);
} // namespace
