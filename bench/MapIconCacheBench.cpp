// One layer's icon cache over a scripted movie, 500 entities requested on every refresh (Update, SyncEntities,
// ReleaseUnused): all standing still, and all moving, with the movie calls, display writes and heap blocks per
// refresh. After the warm-up refresh nothing is attached.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameClient/UI/Map/MinimapAdapters.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconCache.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFactoryBase.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconNPC.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "bench/HeapCount.h"

namespace
{
// Drives a single icon cache by hand against a scripted movie and measures what one refresh costs
// once its icons exist. RunIconCache builds the movie, the entities and one request list, then
// repeats the same three cache calls through one lambda. The entities and requests stay untouched
// between refreshes; the moving run changes only the transform that BenchMapView hands out. The
// runtime state is global, so it is reset at both ends of a run.
constexpr uint32_t kEntities = 500;

class BenchMapView : public VUserInterfaceMapViewBase
{
public:
    float GetMapScale() const override { return 1.0f; }
    bool IsZoomedIn() const override { return false; }
    void SetZoomedIn(bool) override {}
    const Scaleform::Render::Matrix2x4& GetMapTransform() const override { return m_transform; }
    const Scaleform::Render::Point& GetCenterPosition() const override { return m_center; }
    float GetViewRadius() const override { return 100.0f; }
    // Must stay the square of GetViewRadius: 100 * 100 = 10000.
    float GetViewRadiusSquared() const override { return 10000.0f; }
    bool IsIconDataEnabled() const override { return false; }

    // Public so that the timed loop can replace it; GetMapTransform returns a reference, so the
    // next refresh sees the new value.
    Scaleform::Render::Matrix2x4 m_transform;

private:
    Scaleform::Render::Point m_center;
};

void RunIconCache(benchmark::State& state, bool moving)
{
    UIRuntime::Testing::Reset();
    ScaleformMovieScript script;
    script.Clip("Layer").LibrarySymbol("NPC_icon");
    VScaleformManager::GlobalManager().RegisterMovieScript("bench_map.gfx", script);
    VScaleformMovieInstance* movie = VScaleformManager::GlobalManager().LoadMovie("bench_map.gfx");
    VScaleformValue layer;
    movie->GetVariable("Layer", layer);
    VUserInterfaceMapIconCache cache(
        std::make_unique<VUserInterfaceMapIconFactoryBase<VUserInterfaceMapIconNPC>>(layer, "NPC_icon", 10), false,
        1.0f, 1.0f);
    std::vector<std::unique_ptr<VUserInterfaceMapEntity>> entities;
    MapIconRequests requests;
    for (uint32_t id = 1; id <= kEntities; ++id)
    {
        // Lays the entities out 25 to a row: id 1 stands at (1, 0), id 25 at (0, 1) and id 500 at
        // (0, 20).
        auto& entity = entities.emplace_back(std::make_unique<MinimapAdapters::HUDFlagAdapter>(id));
        entity->m_positionMode = VUserInterfaceMapEntity::kModeFixed;
        entity->m_position = hkvVec3(static_cast<float>(id % 25), static_cast<float>(id / 25), 0.0f);
        // The request holds a bare pointer. It stays valid when the vector grows, because only the
        // unique_ptrs move, and the vector outlives the loop.
        requests.push_back({entity.get(), 0.0f});
    }
    BenchMapView view;
    uint64_t now = 0;
    const auto refresh = [&] {
        cache.Update(now += 40000);
        cache.SyncEntities(view, requests);
        cache.ReleaseUnused();
    };
    // Runs before the baselines are read, so that building the icons for the first time is not
    // charged to the timed refreshes.
    refresh();
    const size_t callsBefore = movie->GetCallLog().size();
    const uint64_t writesBefore = movie->GetDisplayChangeCount();
    const size_t heapBefore = Bench::ThreadHeapAllocations();
    float shift = 0.0f;
    for (auto _ : state)
    {
        // The shift keeps growing, 1 then 2 then 3, so consecutive refreshes get different
        // transforms.
        if (moving) view.m_transform = Scaleform::Render::Matrix2x4::Translation(shift += 1.0f, 0.0f);
        refresh();
    }
    const auto refreshes = static_cast<double>(state.iterations());
    state.counters["movie calls"] = static_cast<double>(movie->GetCallLog().size() - callsBefore) / refreshes;
    state.counters["display writes"] = static_cast<double>(movie->GetDisplayChangeCount() - writesBefore) / refreshes;
    state.counters["heap blocks"] = static_cast<double>(Bench::ThreadHeapAllocations() - heapBefore) / refreshes;
    // A plain count at the end of the run, not divided by the refreshes.
    state.counters["pool"] = static_cast<double>(cache.GetPoolCount());
    // The cache goes before the reset, as its factory was built on a layer value taken from the
    // movie.
    cache.Destroy();
    UIRuntime::Testing::Reset();
}

void BM_MapIconCacheFiveHundredStill(benchmark::State& state)
{
    RunIconCache(state, false);
}
void BM_MapIconCacheFiveHundredMoving(benchmark::State& state)
{
    RunIconCache(state, true);
}
BENCHMARK(BM_MapIconCacheFiveHundredStill);
BENCHMARK(BM_MapIconCacheFiveHundredMoving);
} // namespace
