// The party matching's frame update over a full recruit board: 100 postings in each of the four categories,
// aged by one play-scene frame each time (no posting runs out, none changes its minutes, so the board is not
// redrawn), and the same frame when every posting's minute changes and the board is sorted and drawn again into
// a board that only takes the rows (no movie behind it).
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/IPartyMatchingView.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32_t kPostingsPerCategory = 100;

// A board that is always open and keeps the number of rows it was last given; everything else is not shown.
class RowCountingBoard final : public IPartyMatchingView
{
public:
    size_t shownRows = 0;

    bool HasBoard() const override { return true; }
    void ClearBoardPage(int32_t) override {}
    void ShowBoardPage(int32_t, const std::vector<PartyBoardRow>& rows) override { shownRows = rows.size(); }
    void RemoveBoardRow(int32_t, uint32_t) override {}
    void RefreshBoardButtons() override {}
    void SetBoardLimitTime(int32_t, int32_t) override {}
    void SetBoardDefaultInputText() override {}
    void SetBoardMazeFilter(const std::vector<uint32_t>&) override {}
    void ShowBoardMembers(const std::vector<const STPartyMemberInfo*>&) override {}
    uint32_t GetSelectedPosting() const override { return 0; }
    bool HasApplicantList() const override { return false; }
    void ClearApplicants() override {}
    void SetApplicant(uint32_t, const std::u16string&, int32_t, int32_t, int32_t, int32_t) override {}
    void RemoveApplicant(uint32_t) override {}
    void ChangeApplicant(uint32_t, int32_t, int32_t, int32_t) override {}
    bool HasWaitWindow() const override { return false; }
    void SetWaitTime(float, bool) override {}
    void SetWaitCancelButton(int32_t) override {}
    void ShowWaitMembers(const std::vector<SPartyInfo>&) override {}
    void SetWaitMemberReady(int32_t) override {}
    void PostSystemLine(uint16_t) override {}
    void OpenPenaltyPopup(float) override {}
    int64_t GetServerTime() const override { return 0; }
};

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
    RowCountingBoard board;
    matching.SetView(&board);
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
    state.counters["drawn rows"] = static_cast<double>(board.shownRows);
    matching.Reset();
    matching.SetView(nullptr);
}
BENCHMARK(MatchingFrameWhenEveryMinuteChanges)->Unit(benchmark::kMicrosecond);
} // namespace
