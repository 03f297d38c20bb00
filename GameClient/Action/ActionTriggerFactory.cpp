#include "GameClient/Action/ActionTriggerFactory.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "Platform/Engine/VChunkFile.h"

#include <array>

namespace
{
struct KindRow
{
    uint8_t kind;
    const char* className;
    ActionTrigger* (*create)();
};

template <class Trigger>
constexpr KindRow Row(const char* className)
{
    return {Trigger::kKind, className, [] () -> ActionTrigger* { return new Trigger; }};
}

constexpr std::array<KindRow, eTRIGGER_KIND_COUNT> kKinds = {
    Row<CameraShakingTrigger>("CameraShakingTrigger"),
    Row<SoundPlayTrigger>("SoundPlayTrigger"),
    Row<ExtraInputTrigger>("ExtraInputTrigger"),
    Row<AttackJudgmentTrigger>("AttackJudgmentTrigger"),
    Row<ChargingInputTrigger>("ChargingInputTrigger"),
    Row<UserDataTrigger>("UserDataTrigger"),
    Row<TrajectoryTrigger>("TrajectoryTrigger"),
    Row<ScreenBlurTrigger>("ScreenBlurTrigger"),
    Row<MovingInputTrigger>("MovingInputTrigger"),
    Row<AlphaBlendingTrigger>("AlphaBlendingTrigger"),
    Row<JumpAttackTrigger>("JumpAttackTrigger"),
    Row<CreateEffectTrigger>("CreateEffectTrigger"),
    Row<ShaderChangeTrigger>("ShaderChangeTrigger"),
    Row<DeathTrigger>("DeathTrigger"),
    Row<InvisibleTrigger>("InvisibleTrigger"),
    Row<WarpToPointTrigger>("WarpToPointTrigger"),
    Row<SummonMonsterTrigger>("SummonMonsterTrigger"),
    Row<LuaFunctionCallTrigger>("LuaFunctionCallTrigger"),
    Row<AkashicTrigger>("AkashicTrigger"),
    Row<MeshAttachmentTrigger>("MeshAttachmentTrigger"),
    Row<CameraZoomTrigger>("CameraZoomTrigger"),
    Row<SubordinationComboTrigger>("SubordinationComboTrigger"),
    Row<AttachToAttackerTrigger>("AttachToAttackerTrigger"),
    Row<AnimSpeedTrigger>("AnimSpeedTrigger"),
    Row<CounterAttackTrigger>("CounterAttackTrigger"),
    Row<DefenseTypeTrigger>("DefenseTypeTrigger"),
    Row<AttackJunctionTrigger>("AttackJunctionTrigger"),
    Row<InputFlagTrigger>("InputFlagTrigger"),
    Row<DeathShaderTrigger>("DeathShaderTrigger"),
    Row<CharacterCameraLockTrigger>("CharacterCameraLockTrigger"),
    Row<DetachTrigger>("DetachTrigger"),
    Row<ShaderEffectTrigger>("ShaderEffectTrigger"),
    Row<CameraAnimTrigger>("CameraAnimTrigger"),
    Row<CollisionChangeTrigger>("CollisionChangeTrigger"),
    Row<CameraFOVTrigger>("CameraFOVTrigger"),
    Row<AutoRotationTrigger>("AutoRotationTrigger"),
    Row<RandomSummonTrigger>("RandomSummonTrigger"),
    Row<LinkSkillTrigger>("LinkSkillTrigger"),
    Row<CheckAttackSkillTrigger>("CheckAttackSkillTrigger"),
    Row<DelSummonMonsterTrigger>("DelSummonMonsterTrigger"),
    Row<ApplyPassiveSkillTrigger>("ApplyPassiveSkillTrigger"),
};

constexpr bool RowsAreInKindOrder()
{
    for (size_t i = 0; i < kKinds.size(); ++i)
    {
        if (kKinds[i].kind != i)
            return false;
    }
    return true;
}
static_assert(RowsAreInKindOrder());
} // namespace

ActionTrigger* CreateActionTriggerOfKind(int32_t kind)
{
    if (kind < 0 || kind >= eTRIGGER_KIND_COUNT)
        return nullptr;
    ActionTrigger* trigger = kKinds[static_cast<size_t>(kind)].create();
    trigger->m_eKind = static_cast<uint8_t>(kind);
    trigger->AddRef();
    return trigger;
}

ActionTrigger* CreateActionTrigger(VChunkFile& file)
{
    int16_t kind = 0;
    if (!file.ReadShort(kind))
        return nullptr;
    return CreateActionTriggerOfKind(kind);
}

const char* GetActionTriggerClassName(int32_t kind)
{
    return kind >= 0 && kind < eTRIGGER_KIND_COUNT ? kKinds[static_cast<size_t>(kind)].className : nullptr;
}

VSmartPtr<ActionTrigger> ReadActionTrigger(VChunkFile& file, int16_t version)
{
    ActionTrigger* created = CreateActionTrigger(file);
    VSmartPtr<ActionTrigger> trigger(created);
    if (!created)
        return trigger;
    created->Release();
    trigger->ReadFromChunk(file, version);
    return trigger;
}
