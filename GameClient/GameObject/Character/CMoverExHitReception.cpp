// What a character does around being hit and around an interrupted action: the reception of one hit record
// (the word shown with the number, the reaction, the status particles of the attacker), the cancel of the queued
// actions of an interrupted action and a monster's breakable parts.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr int32_t kInvisibleHitShown = 0x2;
constexpr uint16_t kStatusParticleEffect = 106;
constexpr uint8_t kKindBuff = 4;
constexpr uint8_t kKindTrajectoryOff = 13;
constexpr uint8_t kKindAlphaBlending = 17;
constexpr uint8_t kKindUserData = 18;
constexpr uint8_t kKindKept = 21;
constexpr uint8_t kKindSummonMonster = 26;
constexpr uint8_t kKindMeshAttachment = 29;
constexpr uint8_t kKindCameraFov = 45;
constexpr uint8_t kLastKind = 51;
constexpr int32_t kCancelFadeKind = 6;

// The trigger of the oldest queued entry of the kind; null without one.
template <class Trigger> const Trigger* FirstTriggerOf(ActionBufferQueue& queue, uint8_t kind)
{
    uint8_t position = 0;
    const tagACTION_BUFFER* entry = queue.FindKind(kind, position);
    return entry ? dynamic_cast<const Trigger*>(entry->pTrigger) : nullptr;
}

// A summon at a place (any mode but the plain one) whose first value is 0 still comes after a cancel.
bool SummonOutlivesCancel(const SummonMonsterTrigger* trigger)
{
    return trigger && trigger->m_aValue[0] != 0 && trigger->m_fValue[0] == 0.0f;
}

// Monsters whose display flags carry this bit never flash when hit.
constexpr uint8_t kDisplayNoDamageFlash = 0x10;

// A player always flashes when hit, a monster whose display flags forbid it never, any other character only when
// the hit asks for it.
bool ShowsDamageFlash(const CMoverEx& target, const HitResult& hit)
{
    if (const auto* monster = dynamic_cast<const CMonster*>(&target))
        if (monster->GetDisplayFlags() & kDisplayNoDamageFlash) return false;
    return target.GetType() == TYPE_OBJ_PLAYER || hit.byEffectFlag != 0;
}

// The status particle of the attacker exists: made again when it is gone.
void KeepStatusParticle(CMoverEx& attacker)
{
    const auto* particles = attacker.GetComponentOfType<VCharacterParticleComponent>();
    CharacterDisplay& display = attacker.Display();
    if (display.HasStatusParticle() && particles && particles->FindParticleObject(display.GetStatusParticle())) return;
    display.SetStatusParticle(attacker.CreateBuffEffect(kStatusParticleEffect, 0, 0));
}

// Every event of the kind in the animations of the action's attack levels that the charge has not passed is
// queued at its start time, and then all queued entries of the kind run at once.
void FlushAttackAnimationEvents(CMoverEx& mover, int32_t triggerKind, uint8_t queueKind)
{
    constexpr uint8_t kAttackLevels[] = {0, 1, 3};
    if (!mover.CurrentAction().GetCurAction()) return;
    for (const uint8_t level : kAttackLevels)
    {
        if (level < mover.CurrentAction().GetStage()) continue;
        const std::string name = mover.Cast().GetAttackAnimName(*mover.CurrentAction().GetCurAction(), level);
        const VAnimationInfo* description = name.empty() ? nullptr : mover.ActionData().GetActionDesc(mover, name);
        if (!description) continue;
        for (const VSmartPtr<ActionTrigger>& trigger : description->m_aTriggers)
        {
            if (!trigger || trigger->m_eKind != triggerKind) continue;
            tagACTION_BUFFER entry;
            entry.nKind = queueKind;
            entry.fDelay = trigger->m_fStart;
            entry.pTrigger = trigger.GetPtr();
            mover.AddActionBuffer(entry);
        }
    }
    mover.FlushActionKind(queueKind);
}
} // namespace

void CMoverEx::ReceiveHit(const HitResult& hit, bool react)
{
    CMoverEx* attacker = CObjectMng::FindMover(hit.dwAttackerID);
    if (!IsStatus(OBJ_STATUS_INVISIBLE) || (m_fade.GetInvisibleFlags() & kInvisibleHitShown))
    {
        const uint8_t word = m_hitState.ChooseHitWord(hit);
        if (IsDamageShownFor(hit.dwAttackerID) && hit.fShownDamage > 0.0f)
        {
            if (ShowsDamageFlash(*this, hit)) SetDamageEffect(attacker ? attacker->GetType() : TYPE_OBJ_NONE);
            ShowDamageNumber(static_cast<int32_t>(hit.fShownDamage), word,
                             IsMyPlayer() || (attacker && attacker->IsMyPlayer()) ? 1 : 0);
        }
        float angle = 0.0f;
        if (attacker)
        {
            const hkvVec3 d = attacker->GetPosition() - GetPosition();
            angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
            if (angle < 0.0f) angle += 360.0f;
        }
        if (react)
        {
            const float height = (attacker ? attacker->GetPosition().z : 0.0f) + hit.fHitHeight;
            if (PlayHitVFX(hit.byDamageFlag, hit.byHitGrade, hit.fCurSuperArmorGage, attacker, angle, height))
            {
                const auto material = static_cast<uint8_t>(hit.dwBattleMaterialID);
                if (attacker)
                    SpawnHitEffect(material, angle, height, hit.nEffectExtra, attacker->Turn().GetDestYaw(),
                                   hit.fEffectRotation,
                                   attacker->GetType() == TYPE_OBJ_PLAYER && !attacker->IsMyPlayer() ? 1 : 0);
                else
                    PlayBattleMaterialEffect(material, true);
            }
        }
        if (react && attacker)
        {
            if (m_buffs.HasBuffEffectType(12)) KeepStatusParticle(*attacker);
            if (attacker->Buffs().HasBuffEffectType(9)) KeepStatusParticle(*attacker);
        }
    }
    if (react && IsStatus(OBJ_STATUS_DIE) && !m_death.ReactsWhileDying())
    {
        OnFatalHit(hit);
        return;
    }
    if (!m_stance.GetBattlePose()) ChangeBattlePose(1);
    SetHitID(hit.dwAttackerID);
}

void CMoverEx::CancelPendingActions()
{
    ActionBufferQueue& queue = GetActionBuffer();
    if (queue.GetCount() > 0)
        for (uint8_t kind = 0; kind <= kLastKind; ++kind)
            switch (kind)
            {
            case kKindKept: break;
            case kKindBuff:
            case kKindTrajectoryOff: FlushActionKind(kind); break;
            case kKindMeshAttachment: FlushMeshAttachmentEvents(); break;
            case kKindAlphaBlending:
                if (IsStatus(OBJ_STATUS_DEATH) || m_fade.IsInvisibleMode4(*this)) break;
                FlushAlphaBlendingEvents();
                queue.RemoveKind(kind);
                break;
            case kKindSummonMonster:
                if (!SummonOutlivesCancel(FirstTriggerOf<SummonMonsterTrigger>(queue, kind))) queue.RemoveKind(kind);
                break;
            case kKindCameraFov:
                if (const auto* fov = FirstTriggerOf<CameraFOVTrigger>(queue, kind);
                    IsMyPlayer() && fov && fov->m_fValue[1] == 0.0f)
                    m_display.ApplyCameraFov(0.0f, 0.0f);
                queue.RemoveKind(kind);
                break;
            case kKindUserData:
                if (m_turn.GetFaceTarget()) m_turn.StopFacingTarget();
                queue.RemoveKind(kind);
                break;
            // A queued death outlives a cancel only when its trigger's second flag is set; the death trigger's
            // data holds no second flag, so the death goes with the action like every other kind.
            default: queue.RemoveKind(kind); break;
            }
    // A body an action faded out comes back once, when no action runs any more.
    if (!m_action.GetCurAction() && m_fade.TakeCancelFadeBack())
        m_fade.SetAlphaFade(GetAlpha(), 1.0f, 0.1f, kCancelFadeKind);
}

void CMoverEx::FlushActionKind(uint8_t kind)
{
    ActionBufferQueue& queue = GetActionBuffer();
    uint8_t position = 0;
    while (tagACTION_BUFFER* entry = queue.FindKind(kind, position))
    {
        entry->fDelay = 0.0f;
        tagACTION_BUFFER due = *entry;
        queue.RemoveAt(position);
        due.nLength = 0;
        ActionBufferProcess(due);
    }
}

void CMoverEx::FlushMeshAttachmentEvents()
{
    FlushAttackAnimationEvents(*this, eTRIGGER_MESH_ATTACHMENT, kKindMeshAttachment);
}

void CMoverEx::FlushAlphaBlendingEvents()
{
    FlushAttackAnimationEvents(*this, eTRIGGER_ALPHA_BLENDING, kKindAlphaBlending);
}

// Gives back the position slot this character reserved around its target (when the target still exists).
void CMoverEx::ReleaseTargetPosSlot()
{
    const int32_t held = GetTargetDestPos();
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMover* target = objects && GetTargetID() != kNoObjectID ? objects->GetMoverObject(GetTargetID()) : nullptr;
    if (target && held != kNoHeldSlot && held != kNoTargetSlot) target->ClearTargetPosFlag(held);
    SetTargetDestPos(kNoHeldSlot);
}

// A worn-down part breaks off (the monster turns into the replacement its broken-parts row names); false
// when that part has no broken-parts row, which ends the damage report at once.
bool CMoverEx::CheckPartBreak()
{
    bool onePart = false;
    const CharacterBreakableParts::PartState* part = m_breakableParts.FindBroken(onePart);
    if (!part) return true;
    const tb_Monster_Broken_Parts* row = GameTableManager::GetInstance()->FindMonsterBrokenParts(part->tableId);
    if (!row) return false;
    // The one-part change while the other part stands, the both-parts change once it is broken too.
    const auto tableId = static_cast<int32_t>(onePart ? row->onePartMonsterId : row->bothPartsMonsterId);
    if (tableId <= 0) return true;
    m_breakableParts.SetChangeTarget(GetID(), tableId);
    PlaySequenceByName(WideToStdString((onePart ? row->onePartMotion : row->bothPartsMotion).c_str()), 1);
    m_breakableParts.StartBreakMotion();
    SetInvincibleActor(1);
    return true;
}
