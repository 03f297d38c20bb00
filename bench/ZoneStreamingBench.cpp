// The zone queries of a streamed world at volume: each frame asks, for 100 characters, whether the zone under
// each one is loaded, over a scene of 200 streaming zones (a grid of boxes, every other one still streaming).
#include "GameClient/Manager/WorldResourceHandler.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int32_t kZoneBenchCharacters = 100;
constexpr int32_t kZoneBenchZones = 200;
constexpr int32_t kZoneBenchZonesPerRow = 20;
constexpr float kZoneBenchZoneSize = 1000.0f;

struct ZoneBenchWorld
{
    ZoneBenchWorld()
    {
        world.Reset();
        for (int32_t i = 0; i < kZoneBenchZones; ++i)
        {
            WorldResourceHandler::Zone zone;
            const float x = static_cast<float>(i % kZoneBenchZonesPerRow) * kZoneBenchZoneSize;
            const float y = static_cast<float>(i / kZoneBenchZonesPerRow) * kZoneBenchZoneSize;
            zone.box = hkvAlignedBBox(hkvVec3(x, y, -500.0f),
                                      hkvVec3(x + kZoneBenchZoneSize, y + kZoneBenchZoneSize, 1500.0f));
            zone.margin = 50.0f;
            zone.state = i % 2 == 0 ? WorldResourceHandler::kZoneLoaded : WorldResourceHandler::kZoneLoading;
            world.GetZones().push_back(zone);
        }
        // The characters stand spread over the whole grid.
        for (int32_t i = 0; i < kZoneBenchCharacters; ++i)
            positions.emplace_back(
                static_cast<float>((i * 37) % kZoneBenchZonesPerRow) * kZoneBenchZoneSize + 400.0f,
                static_cast<float>((i * 13) % (kZoneBenchZones / kZoneBenchZonesPerRow)) * kZoneBenchZoneSize + 600.0f,
                0.0f);
    }
    ~ZoneBenchWorld() { world.Reset(); }

    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    std::vector<hkvVec3> positions;
};

void BM_ZoneLoadedChecksPerFrame(benchmark::State& state)
{
    ZoneBenchWorld scene;
    for (auto _ : state)
    {
        int32_t loaded = 0;
        for (const hkvVec3& position : scene.positions)
            loaded += scene.world.IsPositionLoaded(position) ? 1 : 0;
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * kZoneBenchCharacters);
}
BENCHMARK(BM_ZoneLoadedChecksPerFrame);
} // namespace
