// The league manager: the history sort after a history entry arrives, over about a thousand entries whose times
// come in no order (the newest first, equal times in their arrival order), and one play-scene frame of the
// manager with 100 board posts while the league window is open and every post still shows its age, so the
// board is walked and not redrawn, with applicants to check and the board-post cool-down running.
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/Records/LeagueRecords.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
constexpr int64_t kBenchNow = 1'700'000'000;
// Each measured run adds one entry: 500 to begin with and 1,000 runs sort about a thousand entries on average.
constexpr int32_t kHistoryEntries = 500;
constexpr uint32_t kBoardPosts = 100;

void UseBenchServices(CLeagueManager& leagues)
{
    leagues.SetServices({.serverTime = [] { return kBenchNow; },
                         .isLeagueWindowOpen = [] { return true; },
                         .refreshLeagueBoard = [] {}});
    STLeagueInfo league;
    leagues.SetMyLeagueInfo(&league);
}

void ReleaseBenchServices(CLeagueManager& leagues)
{
    leagues.SetServices({});
    leagues.ResetLeagueInfo();
    leagues.Release();
}

void BM_LeagueHistorySort(benchmark::State& state)
{
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    UseBenchServices(leagues);
    STLeagueRecordInfo record;
    record.value2 = 5;
    for (int32_t i = 0; i < kHistoryEntries; ++i)
    {
        record.value3 = (i * 7'919) % 977;
        leagues.UpdateRecords(&record);
    }
    for (auto _ : state)
    {
        record.value3 = kBenchNow;
        leagues.UpdateRecords(&record);
        leagues.SortHistory();
        benchmark::DoNotOptimize(leagues.GetHistory().data());
    }
    state.counters["entries"] = static_cast<double>(leagues.GetHistory().size());
    ReleaseBenchServices(leagues);
}
BENCHMARK(BM_LeagueHistorySort)->Iterations(1'000);

void BM_LeagueManagerFrameWith100Posts(benchmark::State& state)
{
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    UseBenchServices(leagues);
    for (uint32_t postId = 1; postId <= kBoardPosts; ++postId)
    {
        STLeagueBoardInfo post;
        post.value1 = postId;
        post.value3 = kBenchNow - 3'600 * postId;
        leagues.SetBoard(&post);
        leagues.SetShownAge(postId, CLeagueManager::BoardAgeNumber(kBenchNow - post.value3));
        STLeagueApplicantInfo applicant;
        applicant.charId = postId;
        applicant.value2 = kBenchNow - 60;
        leagues.AddApplicant(&applicant);
    }
    for (auto _ : state)
    {
        leagues.SetBoardCoolDown(leagues.BoardCoolDownAfter(kBenchNow));
        leagues.Update(0.016f);
        benchmark::DoNotOptimize(leagues.GetBoardCoolDown());
    }
    ReleaseBenchServices(leagues);
}
BENCHMARK(BM_LeagueManagerFrameWith100Posts);
} // namespace
