// The sound system's play path over a catalogue where most names miss: each play looks in up to three projects
// (the caller's, then the two fallbacks) before it finds the event or warns; plays per second are reported.
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/OS/Testing.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
constexpr int32_t kCatalogueEvents = 2000;
// The caller's own project holds none of the names played, so every play goes on to the fallbacks.
constexpr const char* kCallerProject = "Sounds/QM_Project_Custom";

struct MissHeavyCatalogue
{
    MissHeavyCatalogue()
    {
        sound.Release();
        VFmodManager& plugin = VFmodManager::GlobalManager();
        plugin.ClearCatalogues();
        for (int32_t k = 0; k < kCatalogueEvents; ++k)
        {
            const std::string path = "Fx/Event_" + std::to_string(k);
            plugin.AddProjectEvent(k % 2 ? GameSoundSystem::kMobProject : GameSoundSystem::kProject, path, {});
            plugin.AddProjectEvent(GameSoundSystem::kDialogProject, "Talk/" + path, {});
        }
        plugin.AddProjectEvent(kCallerProject, "Fx/Own", {});
        sound.RegisterCallbacks();
        for (int32_t k = 0; k < 16; ++k)
            names.push_back(k % 4 == 0 ? "Fx/Event_" + std::to_string(k * 7) : "Fx/Missing_" + std::to_string(k));
    }
    ~MissHeavyCatalogue()
    {
        sound.Release();
        VFmodManager::GlobalManager().ClearCatalogues();
        OS::Testing::TakeShownMessages();
    }

    GameSoundSystem& sound = GameSoundSystem::GetInstance();
    std::vector<std::string> names;
};

void BM_SoundPlayMissHeavy(benchmark::State& state)
{
    MissHeavyCatalogue catalogue;
    size_t next = 0;
    for (auto _ : state)
    {
        const std::string& name = catalogue.names[next++ % catalogue.names.size()];
        VFmodEvent* event = catalogue.sound.PlayEventAt(kCallerProject, name.c_str(), hkvVec3(1, 2, 3));
        benchmark::DoNotOptimize(event);
        if (event) event->Stop();
        if (next % 256 == 0) OS::Testing::TakeShownMessages();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoundPlayMissHeavy);
} // namespace
