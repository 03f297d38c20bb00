// Effects that follow a character: link effects registered with its particle component, the visual effects of
// tb_ResVFX rows (particles, or small models through the mesh attachment manager) and the three persistent effects
// of each buff slot.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VisAnimConfig_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/OS/TextConvert.h"

#include <cmath>

namespace
{
constexpr float kZeroOffset = 1e-5f;

// Compares each component with the tolerance, because a row's "no offset" arrives as a vector near
// zero and not as a separate flag.
bool IsNearlyZero(const hkvVec3& v)
{
    return std::fabs(v.x) <= kZeroOffset && std::fabs(v.y) <= kZeroOffset && std::fabs(v.z) <= kZeroOffset;
}

// Null, an empty string and the text "0" all mean that no bone is named.
bool HasBoneName(const char* bone)
{
    return bone && *bone && std::string_view(bone) != "0";
}

// The engine's animation-control flag of an animation that starts over at its end.
constexpr uint32_t kLoopingAnimation = 1;

hkvVec3 RowOffset(const tb_ResVFX& row)
{
    const std::array<int16_t, 3> offset = row.offset;
    return hkvVec3(offset[0], offset[1], offset[2]);
}

// The effect ids stand at the even places 0, 2 and 4 of effectPairs. Only a handle that is still
// kNoEffect is filled, so calling this again does not double an effect that is already held.
void FillBuffEffects(CMoverEx& mover, tagBUFF_STATE& slot, const tb_Buff& row)
{
    for (size_t pair = 0; pair < 3; ++pair)
        if (slot.effectHandles[pair] == CMoverEx::kNoEffect)
            slot.effectHandles[pair] = mover.CreateBuffEffect(row.effectPairs[pair * 2], 0, 0);
}

// Resetting each handle is what lets FillBuffEffects create the effect again later.
void RemoveBuffEffects(CMoverEx& mover, tagBUFF_STATE& slot)
{
    for (int32_t& handle : slot.effectHandles)
    {
        mover.RemoveLinkEffect(handle);
        handle = CMoverEx::kNoEffect;
    }
}

} // namespace

// Returns the particle component's handle, which RemoveLinkEffect takes back, or kNoEffect when a
// cutscene, hidden particles, invisibility, a missing component or an empty name prevents the
// effect.
int32_t CMoverEx::CreateLinkEffect(const char* effectName, const char* boneName, int32_t attach, int32_t updateRotation,
                                   float timeA, float timeB, const hkvVec3& offset)
{
    if (g_Process.IsCutScenePlaying()) return kNoEffect;
    if (!IsParticleVisible()) return kNoEffect;
    if (IsStatus(OBJ_STATUS_INVISIBLE) && !(m_fade.GetInvisibleFlags() & CharacterFade::kInvisibleEffectsShown))
        return kNoEffect;
    auto* component = GetComponentOfType<VCharacterParticleComponent>();
    if (!component || !effectName || !*effectName) return kNoEffect;
    VCharacterParticleComponent::ExtraParticle particle;
    particle.effectFile = std::string(effectName) + ".xml";
    // An offset of (0, 0, 0) is replaced by the character's default effect height, while (0, 0, 1)
    // is used as given. A caller therefore cannot ask for exactly zero.
    const hkvVec3 placed = IsNearlyZero(offset) ? hkvVec3(0.0f, 0.0f, GetLinkEffectOffsetZ()) : offset;
    const bool withBone = HasBoneName(boneName);
    if (attach)
    {
        particle.attached = true;
        // The bone is looked up in lower case but stored as written. An unknown bone is only
        // logged; the effect is still attached, without a bone.
        if (withBone && HasBone(OS::LowerCase(boneName)))
            particle.bone = boneName;
        else if (withBone)
            CDebugLog::GetInstance()->ShowLog(0, "CreateLinkEffect>> Not found bone : %s.", boneName);
        particle.position = placed;
    }
    else
    {
        // A detached effect gets a world position worked out once, here, whereas an attached one
        // keeps only the offset.
        hkvVec3 start = GetPosition();
        if (withBone) GetBoneWorldPosition(OS::LowerCase(boneName), start);
        particle.position = start + placed;
    }
    particle.updateRotation = updateRotation != 0;
    particle.scale = GetLinkEffectScale();
    particle.timeA = timeA;
    particle.timeB = timeB;
    return component->RegisterExtraParticle(particle);
}

// The caller need not know whether the handle belongs to a particle or to an attached model, so
// both holders are told to drop it.
void CMoverEx::RemoveLinkEffect(int32_t handle)
{
    if (auto* component = GetComponentOfType<VCharacterParticleComponent>()) component->UnRegisterExtraParticle(handle);
    MeshAttachmentManager::GetInstance().DetachEffect(this, handle);
}

// The effect plays out and is removed once finished; the character lets it go.
void CMoverEx::EndParticleEffect(VSmartPtr<VisParticleEffect_cl>& effect)
{
    if (!effect) return;
    effect->SetRemoveWhenFinished(true);
    effect->SetFinished();
    effect = nullptr;
}

// Creates the effect of a tb_ResVFX row as an attached model or as a particle. The detached
// argument matters only for particles.
int32_t CMoverEx::CreateBuffEffect(uint16_t effectId, int32_t skipLooping, int32_t detached)
{
    if (!IsParticleVisible()) return kNoEffect;
    const tb_ResVFX* row = GameTableManager::GetInstance()->FindResVFX(effectId);
    if (!row || (skipLooping && row->loopFlag == 1)) return kNoEffect;
    if (row->modelFlag != 0)
    {
        const std::string model = WideToStdString(row->fileName.c_str()) + ".model";
        // The entity is created at the origin; its place on the character comes from the offset,
        // bone and flags passed to AttachEffect.
        VisBaseEntity_cl* entity = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(), model.c_str());
        if (!entity) return kNoEffect;
        entity->SetScaling(GetLinkEffectScale());
        const std::string animation = WideToStdString(row->animationName.c_str());
        // A name of a single character counts as none, here and for the bone.
        if (animation.size() > 1)
            VisAnimConfig_cl::StartSkeletalAnimation(entity, animation.c_str(),
                                                     row->loopFlag == 1 ? kLoopingAnimation : 0, 1.0f);
        MeshAttachmentManager& attachments = MeshAttachmentManager::GetInstance();
        const int32_t handle = attachments.GetUniqueHandle();
        const std::string bone = WideToStdString(row->boneName.c_str());
        attachments.AttachEffect(this, handle, RowOffset(*row), row->attachFlag, row->rotationUpdate,
                                 row->loopFlag == 1 ? 0 : 1, bone.size() > 1 ? bone : "", entity);
        return handle;
    }
    const std::string bone = WideToStdString(row->boneName.c_str());
    const int32_t handle =
        CreateLinkEffect(WideToStdString(row->fileName.c_str()).c_str(), bone.size() > 1 ? bone.c_str() : nullptr,
                         detached ? 0 : row->attachFlag, row->rotationUpdate, 0.0f, 0.0f, RowOffset(*row));
    // A one-shot particle is playing although kNoEffect is returned: the caller gets a handle only
    // for a looping effect, which it has to remove itself. The model branch returns its handle in
    // both cases.
    return row->loopFlag == 1 ? handle : kNoEffect;
}

// Places a particle at the target by giving CreateLinkEffect the way there as an offset from the
// character. Model rows fall back to CreateBuffEffect, which ignores the target.
int32_t CMoverEx::CreateBuffEffectAt(uint16_t effectId, const hkvVec3& target, float, int32_t skipLooping,
                                     int32_t detached)
{
    if (!IsParticleVisible()) return kNoEffect;
    const tb_ResVFX* row = GameTableManager::GetInstance()->FindResVFX(effectId);
    if (!row || (skipLooping && row->loopFlag == 1)) return kNoEffect;
    if (row->modelFlag != 0) return CreateBuffEffect(effectId, skipLooping, detached);
    hkvVec3 towards = target - GetPosition();
    hkvVec3 direction = towards;
    direction.normalizeIfNotZero();
    hkvMat3 rotation;
    rotation.setRotationMatrixZ(GetYawFromVector(direction));
    // Only the row's own offset is turned towards the target. With the target 300 away along x and
    // a row offset of (0, 0, 50), the turn about z changes nothing and the result is (300, 0, 50).
    const hkvVec3 offset = rotation * RowOffset(*row) + towards;
    return CreateLinkEffect(WideToStdString(row->fileName.c_str()).c_str(), nullptr, detached ? 0 : row->attachFlag,
                            row->rotationUpdate, 0.0f, 0.0f, offset);
}

// Only a character that has entered the game carries the effect handler that its sounds belong to.
void CMoverEx::PlayMoverSound(const std::u16string& eventName)
{
    if (!m_pEffectHandler || eventName.size() <= 1) return;
    GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, WideToStdString(eventName.c_str()).c_str(),
                                               GetPosition());
}

// A slot index outside 0..29 arbitrates the effects of the brooch-set buffs.
void CMoverEx::RefreshBuffEffects(int32_t index)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    if (tagBUFF_STATE* slot = EditBuffSlot(index))
    {
        const tb_Buff* row = tables.FindBuff(slot->buffId);
        // A brooch-set buff gets no effects through its own index; it waits for a call with an
        // index outside the slots, such as -1.
        if (row && !CMyBroachManager::IsBroachSetBuff(slot->buffId)) FillBuffEffects(*this, *slot, *row);
        return;
    }
    // Of the brooch-set buffs only the first whose effects are to be shown keeps them.
    bool shownTaken = false;
    // Each slot is read first and taken for writing only when it holds a buff, so that the count-down's marks
    // stay on the slots in use.
    for (int32_t i = 0; i < kBuffSlotCount; ++i)
    {
        const tagBUFF_STATE& held = *GetBuffSlot(i);
        if (!held.IsUsed() || !CMyBroachManager::IsBroachSetBuff(held.buffId)) continue;
        tagBUFF_STATE& slot = *EditBuffSlot(i);
        // If slots 3 and 7 both hold brooch-set buffs marked as shown, slot 3 keeps its effects
        // and slot 7 loses them.
        const bool shown = !shownTaken && slot.effectShown != 0;
        shownTaken = shownTaken || shown;
        const tb_Buff* row = tables.FindBuff(slot.buffId);
        if (!row) continue;
        if (shown)
            FillBuffEffects(*this, slot, *row);
        else
            RemoveBuffEffects(*this, slot);
    }
}

// Builds the effects of all held buffs anew, whatever handles their slots still carry.
void CMoverEx::ReattachBuffEffects()
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    for (int32_t i = 0; i < kBuffSlotCount; ++i)
    {
        const tagBUFF_STATE& held = *GetBuffSlot(i);
        const tb_Buff* row = held.IsUsed() ? tables.FindBuff(held.buffId) : nullptr;
        if (!row) continue;
        tagBUFF_STATE& slot = *EditBuffSlot(i);
        // The old effects must go first, since the loop below overwrites their handles and nothing
        // could remove them afterwards.
        RemoveBuffEffects(*this, slot);
        for (size_t pair = 0; pair < 3; ++pair)
            if (row->effectPairs[pair * 2] != 0)
                slot.effectHandles[pair] = CreateBuffEffect(row->effectPairs[pair * 2], 0, 0);
    }
    // The loop above also gave effects to each brooch-set buff, so this call takes them away again
    // from all but the first shown one.
    RefreshBuffEffects(-1);
}

// Clears the particle component only. Attached models stay, and the buff slots keep their handles,
// so FillBuffEffects still takes those effects as present until RemoveBuffEffects resets them.
void CMoverEx::ClearAllParticles()
{
    if (auto* component = GetComponentOfType<VCharacterParticleComponent>()) component->ClearAllParticles();
}
