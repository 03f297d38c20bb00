// The party matching's frame update over a full recruit board: 100 postings in each of the four categories,
// aged by one play-scene frame each time (no posting runs out, none changes its minutes, so the board is not
// redrawn), and the same frame when every posting's minute changes and the board is sorted and drawn again.
#include "GameClient/Manager/CPartyMatchingManager.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32_t kPostingsPerCategory = 100;

void FillBoard(CPartyMatchingManager& matching, int32_t seconds)
{
    uint32_t number = 1;
    for (uint8_t category = 0; category < CPartyMatchingManager::kCategoryCount; ++category)
        for (int32_t i = 0; i < kPostingsPerCategory; ++i, ++number)
        {
            STPartyRecruitInfo posting;
            posting.value3 = category;
            posting.values = {seconds + i, 0, static_cast<int32_t>(number), 0};
            matching.AddRecruit(posting, false);
        }
}

void MatchingFrameOverAFullBoard(benchmark::State& state)
{
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    matching.Reset();
    FillBoard(matching, 100000);
    for (auto _ : state)
        matching.UpdateFrame(0.0001f);
    state.counters["postings"] = static_cast<double>(matching.GetRecruitCount());
    matching.Reset();
}
BENCHMARK(MatchingFrameOverAFullBoard)->Unit(benchmark::kMicrosecond);

void MatchingFrameWhenEveryMinuteChanges(benchmark::State& state)
{
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    for (auto _ : state)
    {
        state.PauseTiming();
        matching.Reset();
        FillBoard(matching, 120);
        state.ResumeTiming();
        // Two or three minutes shown; a minute later each posting shows one minute less.
        matching.UpdateFrame(60.5f);
    }
    state.counters["postings"] = static_cast<double>(matching.GetRecruitCount());
    matching.Reset();
}
BENCHMARK(MatchingFrameWhenEveryMinuteChanges)->Unit(benchmark::kMicrosecond);
} // namespace
