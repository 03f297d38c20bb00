/*
 * Maps a kind number to a row of a compile-time table that holds the class name and a function
 * constructing the class. ReadActionTrigger is the full path: it reads the kind from the chunk,
 * constructs the trigger, moves ownership into a smart pointer and has the trigger read its
 * fields. The kind must be read before ReadFromChunk, because the fields follow it in the chunk.
 */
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

// Takes the number from the class itself, so a row cannot pair a class with another class's kind.
// The captureless lambda converts to the plain function pointer that a constexpr row can hold.
template <class Trigger> constexpr KindRow KindRowOf(const char* className)
{
    return {Trigger::kKind, className, [] () -> ActionTrigger* { return new Trigger; }};
}

constexpr std::array<KindRow, eTRIGGER_KIND_COUNT> kKinds = {
    KindRowOf<CameraShakingTrigger>("CameraShakingTrigger"),
    KindRowOf<SoundPlayTrigger>("SoundPlayTrigger"),
    KindRowOf<ExtraInputTrigger>("ExtraInputTrigger"),
    KindRowOf<AttackJudgmentTrigger>("AttackJudgmentTrigger"),
    KindRowOf<ChargingInputTrigger>("ChargingInputTrigger"),
    KindRowOf<UserDataTrigger>("UserDataTrigger"),
    KindRowOf<TrajectoryTrigger>("TrajectoryTrigger"),
    KindRowOf<ScreenBlurTrigger>("ScreenBlurTrigger"),
    KindRowOf<MovingInputTrigger>("MovingInputTrigger"),
    KindRowOf<AlphaBlendingTrigger>("AlphaBlendingTrigger"),
    KindRowOf<JumpAttackTrigger>("JumpAttackTrigger"),
    KindRowOf<CreateEffectTrigger>("CreateEffectTrigger"),
    KindRowOf<ShaderChangeTrigger>("ShaderChangeTrigger"),
    KindRowOf<DeathTrigger>("DeathTrigger"),
    KindRowOf<InvisibleTrigger>("InvisibleTrigger"),
    KindRowOf<WarpToPointTrigger>("WarpToPointTrigger"),
    KindRowOf<SummonMonsterTrigger>("SummonMonsterTrigger"),
    KindRowOf<LuaFunctionCallTrigger>("LuaFunctionCallTrigger"),
    KindRowOf<AkashicTrigger>("AkashicTrigger"),
    KindRowOf<MeshAttachmentTrigger>("MeshAttachmentTrigger"),
    KindRowOf<CameraZoomTrigger>("CameraZoomTrigger"),
    KindRowOf<SubordinationComboTrigger>("SubordinationComboTrigger"),
    KindRowOf<AttachToAttackerTrigger>("AttachToAttackerTrigger"),
    KindRowOf<AnimSpeedTrigger>("AnimSpeedTrigger"),
    KindRowOf<CounterAttackTrigger>("CounterAttackTrigger"),
    KindRowOf<DefenseTypeTrigger>("DefenseTypeTrigger"),
    KindRowOf<AttackJunctionTrigger>("AttackJunctionTrigger"),
    KindRowOf<InputFlagTrigger>("InputFlagTrigger"),
    KindRowOf<DeathShaderTrigger>("DeathShaderTrigger"),
    KindRowOf<CharacterCameraLockTrigger>("CharacterCameraLockTrigger"),
    KindRowOf<DetachTrigger>("DetachTrigger"),
    KindRowOf<ShaderEffectTrigger>("ShaderEffectTrigger"),
    KindRowOf<CameraAnimTrigger>("CameraAnimTrigger"),
    KindRowOf<CollisionChangeTrigger>("CollisionChangeTrigger"),
    KindRowOf<CameraFOVTrigger>("CameraFOVTrigger"),
    KindRowOf<AutoRotationTrigger>("AutoRotationTrigger"),
    KindRowOf<RandomSummonTrigger>("RandomSummonTrigger"),
    KindRowOf<LinkSkillTrigger>("LinkSkillTrigger"),
    KindRowOf<CheckAttackSkillTrigger>("CheckAttackSkillTrigger"),
    KindRowOf<DelSummonMonsterTrigger>("DelSummonMonsterTrigger"),
    KindRowOf<ApplyPassiveSkillTrigger>("ApplyPassiveSkillTrigger"),
};

// Lookups index kKinds directly by kind, so row 4 must hold kind 4. Swapped rows fail this check,
// and so does a missing one: the rows after it move down a place and the last slot is zero-filled,
// giving kind 0.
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
    // Construction leaves m_eKind at eTRIGGER_KIND_COUNT, and the entry tables are searched by
    // this member, so it has to be set before the trigger is handed out.
    trigger->m_eKind = static_cast<uint8_t>(kind);
    trigger->AddRef();
    return trigger;
}

ActionTrigger* CreateActionTrigger(VChunkFile& file)
{
    int16_t kind = 0;
    if (!file.ReadShort(kind))
        return nullptr;
    // The signed 16-bit value widens with its sign, so stored bytes FF FF become -1 and the range
    // test refuses them.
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
    // The smart pointer holds a reference of its own by now, so this gives back the one taken at
    // creation and leaves the pointer as sole owner.
    created->Release();
    trigger->ReadFromChunk(file, version);
    return trigger;
}
