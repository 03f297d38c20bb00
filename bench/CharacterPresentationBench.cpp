// The character's presentation under load: damage numbers and hit effects kept at their caps (30, 50 and 100
// numbers, 10, 30 and 50 hit effects by the particle level), and applying an alpha to a character with a body
// of eight surfaces and ten worn items while a fade runs, with the heap allocations it makes counted (there
// must be none).
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/VDamageVisualizer.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "bench/HeapCount.h"
#include "tests/Support/TempDir.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace
{
constexpr const char* kParticles = R"(<damagebehavior>
    <particle type="DS_NORMAL_CONTEXT" path="P/Digits.xml"/><particle type="DS_NORMAL_NORMAL" path="P/Digits.xml"/>
    <particle type="DS_NORMAL_SMALL" path="P/Digits.xml"/><particle type="DS_NORMAL_PLAYER" path="P/Digits.xml"/>
</damagebehavior>)";

// A data root with the damage display's configuration: one particle file for every kind, and the white digits
// (the other texture kinds are left out, which the configuration reports and the display goes on without).
struct DamageRoot
{
    DamageRoot()
    {
        const std::string textures = "<damagetextures><texture type=\"DTS_White\" path=\"T/\"/></damagetextures>";
        root.Write(VDamageVisualizer::kConfigPath, "<Damage>" + std::string(kParticles) + textures + "</Damage>");
        root.Write("P/Digits.xml", "digits count=1 size=20\n");
        Vision::File.AddDataDirectory(root.Path());
        VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
        display.Init();
    }
    ~DamageRoot()
    {
        display.DeInit();
        VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
        Vision::File.RemoveDataDirectory(root.Path());
        SystemOption::GetInstance().SetParticleVisibility(2);
    }
    Testing::TempDir root;
    VDamageVisualizer display;
};

void BM_DamageNumbersAtTheCap(benchmark::State& state)
{
    DamageRoot damage;
    SystemOption::GetInstance().SetParticleVisibility(static_cast<int32_t>(state.range(0)));
    hkvVec3 at(0, 100, 0);
    for (int i = 0; i < VDamageVisualizer::GetMaxNumberCount(); ++i)
        damage.display.ShowNumber(DS_NORMAL_NORMAL, DTS_White, at, 1234, false, true, false);
    for (auto _ : state)
    {
        hkvVec3 spot(0, 100, 0);
        damage.display.ShowNumber(DS_NORMAL_NORMAL, DTS_White, spot, 98765, false, true, false);
    }
    state.counters["numbers"] = static_cast<double>(damage.display.GetNumberCount());
}
BENCHMARK(BM_DamageNumbersAtTheCap)->Arg(0)->Arg(1)->Arg(2);

void BM_HitEffectsAtTheCap(benchmark::State& state)
{
    DamageRoot damage;
    SystemOption::GetInstance().SetParticleVisibility(static_cast<int32_t>(state.range(0)));
    const std::vector<VisParticleGroupDescriptor> groups{{"spark", std::nullopt}};
    std::vector<VSmartPtr<VisParticleEffect_cl>> effects;
    for (int i = 0; i < VDamageVisualizer::GetMaxHitEffectCount() + 64; ++i)
        effects.emplace_back(new VisParticleEffect_cl(groups, hkvVec3(), hkvVec3(), 0, 0));
    size_t next = 0;
    for (auto _ : state)
    {
        damage.display.AddHitEffect(effects[next].GetPtr());
        next = (next + 1) % effects.size();
    }
    state.counters["hitEffects"] = static_cast<double>(damage.display.GetHitEffectCount());
}
BENCHMARK(BM_HitEffectsAtTheCap)->Arg(0)->Arg(1)->Arg(2);

// A player of eight body surfaces wearing ten items, each with a model of four surfaces.
struct DressedPlayer
{
    DressedPlayer()
    {
        mover.SetType(TYPE_OBJ_PLAYER);
        auto* body = new VDynamicMesh("Body.model");
        for (int surface = 0; surface < 8; ++surface)
            body->AddSurface("skin", "");
        mover.SetMesh(body);
        CEquipItem& equip = mover.CreateEquip();
        for (const uint8_t slot : {0, 2, 3, 4, 5, 6, 8, 9, 11, 16})
        {
            equip.SetEquipItem(slot, CItem(slot, 900000000u + slot));
            CItem& item = *equip.GetEquipItem(slot);
            item.GenerateRenderingEntity(mover);
            auto* model = new VDynamicMesh("Item.model");
            for (int surface = 0; surface < 4; ++surface)
                model->AddSurface("cloth", "");
            item.GetEntity()->SetMesh(model);
        }
    }
    CMoverEx mover;
};

void BM_ApplyAlphaWhileFading(benchmark::State& state)
{
    DressedPlayer player;
    player.mover.SetAlphaFade(1.0f, 0.0f, 1000.0f, 0);
    const int64_t before = static_cast<int64_t>(Bench::ThreadHeapAllocations());
    for (auto _ : state)
    {
        player.mover.Fade().UpdateAlphaFade(0.001f);
        player.mover.Fade().ApplyAlpha(0.6f);
    }
    state.counters["allocationsPerApply"] =
        static_cast<double>(static_cast<int64_t>(Bench::ThreadHeapAllocations()) - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_ApplyAlphaWhileFading);
} // namespace
