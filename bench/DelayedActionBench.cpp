// The delayed-action queues under load: one frame's elapse of 300 characters' full queues (100 entries each), and
// a character's cancel of its pending actions, which walks its full queue once per kind (the 100 entries are of a
// kind the cancel keeps, so every pass sees all of them).
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/GamePlugin/ActionBufferQueue.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kCharacters = 300;
constexpr int kEntries = 100;
constexpr float kFrameTime = 1.0f / 60.0f;

tagACTION_BUFFER PendingEntry(uint8_t kind)
{
    tagACTION_BUFFER entry;
    entry.nKind = kind;
    entry.fDelay = 1.0e9f;
    return entry;
}

void FillQueue(ActionBufferQueue& queue, uint8_t kind)
{
    const tagACTION_BUFFER entry = PendingEntry(kind);
    for (int i = 0; i < kEntries; ++i) queue.Append(entry);
}

void BM_ElapseTime300FullQueues(benchmark::State& state)
{
    std::vector<ActionBufferQueue> queues(kCharacters);
    for (ActionBufferQueue& queue : queues) FillQueue(queue, ACT_DAMAGE_FRAME);
    for (auto _ : state)
        for (ActionBufferQueue& queue : queues) queue.ElapseTime(kFrameTime);
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_ElapseTime300FullQueues);

void BM_CancelPendingActionsOverAFullQueue(benchmark::State& state)
{
    CMoverEx mover;
    FillQueue(mover.GetActionBuffer(), ACT_HIT_SOUND);
    for (auto _ : state)
    {
        mover.CancelPendingActions();
        benchmark::DoNotOptimize(mover.GetActionBuffer().GetCount());
    }
}
BENCHMARK(BM_CancelPendingActionsOverAFullQueue);
} // namespace
