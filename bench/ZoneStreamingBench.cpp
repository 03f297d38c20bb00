// The zone queries of a streamed world at volume: each frame asks, for 100 characters, whether the zone under
// each one is loaded, over a scene of 200 streaming zones (a grid of boxes, every other one still streaming).
#include "GameClient/Manager/WorldResourceHandler.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int32_t kCharacters = 100;
constexpr int32_t kZones = 200;
constexpr int32_t kZonesPerRow = 20;
constexpr float kZoneSize = 1000.0f;

struct StreamedWorld
{
    StreamedWorld()
    {
        world.Reset();
        for (int32_t i = 0; i < kZones; ++i)
        {
            WorldResourceHandler::Zone zone;
            const float x = static_cast<float>(i % kZonesPerRow) * kZoneSize;
            const float y = static_cast<float>(i / kZonesPerRow) * kZoneSize;
            zone.box = hkvAlignedBBox(hkvVec3(x, y, -500.0f), hkvVec3(x + kZoneSize, y + kZoneSize, 1500.0f));
            zone.margin = 50.0f;
            zone.state = i % 2 == 0 ? WorldResourceHandler::kZoneLoaded : WorldResourceHandler::kZoneLoading;
            world.GetZones().push_back(zone);
        }
        // The characters stand spread over the whole grid.
        for (int32_t i = 0; i < kCharacters; ++i)
            positions.emplace_back(static_cast<float>((i * 37) % kZonesPerRow) * kZoneSize + 400.0f,
                                   static_cast<float>((i * 13) % (kZones / kZonesPerRow)) * kZoneSize + 600.0f, 0.0f);
    }
    ~StreamedWorld() { world.Reset(); }

    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    std::vector<hkvVec3> positions;
};

void BM_ZoneLoadedChecksPerFrame(benchmark::State& state)
{
    StreamedWorld scene;
    for (auto _ : state)
    {
        int32_t loaded = 0;
        for (const hkvVec3& position : scene.positions)
            loaded += scene.world.IsPositionLoaded(position) ? 1 : 0;
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_ZoneLoadedChecksPerFrame);
} // namespace
