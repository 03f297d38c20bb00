// The server's relay of movement at its usual rate: 200 other players each take a run message ten times a second,
// and one iteration applies one such round to all of them (placing, steering and the side-step kind).
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr uint32_t kMovers = 200;
constexpr uint32_t kFirstMover = 20000;
// At 10 messages a second and 300 units a second, each message finds its mover 30 units further on.
constexpr float kStepPerMessage = 30.0f;
constexpr float kRunSpeed = 300.0f;

struct RelayedCrowd
{
    RelayedCrowd()
    {
        objects.CreateStandAlonePlayer(hkvVec3(), "Me");
        for (uint32_t i = 0; i < kMovers; ++i)
        {
            CPlayer* player =
                objects.CreatePlayer(hkvVec3(0, static_cast<float>(i), 0), "P", 1, kFirstMover + i, false, 0).GetPtr();
            if (player) movers.push_back(player);
        }
    }
    ~RelayedCrowd()
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    const Testing::CharacterTables tables{{}};
    CObjectMng objects;
    std::vector<CPlayer*> movers;
};

void BM_ApplyRemoteMoveForACrowdAtTenHertz(benchmark::State& state)
{
    RelayedCrowd crowd;
    float x = 0.0f;
    for (auto _ : state)
    {
        x += kStepPerMessage;
        for (size_t i = 0; i < crowd.movers.size(); ++i)
        {
            const float y = static_cast<float>(i);
            PlayScene::ApplyRemoteMove(*crowd.movers[i], hkvVec3(x, y, 0.0f), x + 300.0f, y, 90.0f, kRunSpeed, false);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(crowd.movers.size()));
    state.counters["movers"] = static_cast<double>(crowd.movers.size());
}
BENCHMARK(BM_ApplyRemoteMoveForACrowdAtTenHertz);
} // namespace
