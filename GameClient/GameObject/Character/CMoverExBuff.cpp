// A character's buffs: applying, stacking, replacing, refreshing and removing the 30 slots that the plug-in
// keeps, and whether a brooch-set buff shows its effects. What a buff does is ApplyBuffEffect's; its visuals are
// the link effects'.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Network/TransportLog.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

namespace
{
constexpr uint8_t kBuffKindSubjectToImmunity = 1;
constexpr uint8_t kHelpAlarmBuffKind = 1;
constexpr uint16_t kEffectTypeFreeze = 124;
constexpr uint8_t kEffectTypeDefenceDisable = 6;
constexpr uint8_t kEffectTypeSkillGrant = 33;
constexpr uint8_t kHiddenPopupFlag = 0x2;

// The tables write a missing name either as an empty text or as "0".
bool IsNone(const std::u16string& name)
{
    return name.empty() || name == u"0";
}

// The share of the duration that an extension adds, by the stack count before it.
float ExtensionShare(uint8_t count)
{
    // The share halves with each stack: a buff of 10 seconds at count 2 gains 2.5 seconds. A count
    // of 0 or above 5 takes the smallest share below.
    static constexpr float kShares[] = {0.5f, 0.25f, 0.125f, 0.0625f, 0.03125f};
    if (count >= 1 && count <= 5) return kShares[count - 1];
    return 0.015625f;
}

// Fills the slot's buff values from the row (new slot and a different buff of the same group).
void TakeRowValues(tagBUFF_STATE& slot, const tb_Buff& row)
{
    // Group, caster, remaining time, stack count and the shown flag are not touched here; the
    // callers set them.
    slot.buffId = row.id;
    slot.effectType = static_cast<uint8_t>(row.effectType);
    slot.valueKinds = {row.statKind1, row.statKind2, row.statKind3};
    const std::array<int32_t, 3> values = {row.statValue1, row.statValue2, row.statValue3};
    for (size_t i = 0; i < values.size(); ++i) slot.values[i] = static_cast<float>(values[i]);
    // The first value is also kept as an integer because GrantSkill takes it in that form, and a
    // float holds whole numbers exactly only up to 16777216.
    slot.rawValue1 = values[0];
    slot.tickInterval = static_cast<float>(row.tickIntervalMs) * 0.001f;
    slot.tickTimer = 0.0f;
    slot.level = row.level;
    // The help topic of alarm slot 9 waits for the first buff of kind 1 to take effect.
    slot.helpFlag = row.buffKind == kHelpAlarmBuffKind ? 1 : 0;
}

// The buff's own motion: kept for the next stand, and started at once unless a hit reaction plays.
void StartBuffMotion(CMoverEx& mover, const tb_Buff& row)
{
    if (IsNone(row.startAnimation) || mover.IsStatus(OBJ_STATUS_DEATH) || mover.IsStatus(OBJ_STATUS_DIE)) return;
    const int32_t key = mover.GetAnimIndex(WideToStdString(row.startAnimation.c_str()));
    if (key < 0) return;
    const MotionType motion = mover.AnimKeyToMotion(key);
    // Stored before the hit test, so a motion held back by a hit reaction is still known
    // afterwards.
    mover.Buffs().SetBuffMotion(motion);
    if (!mover.IsHit()) mover.ChangeMotion(motion, 1, 1);
    mover.Summons().FadeOutSummons(true);
}

// The buff's name in the chat for the local player, and over the character when the caster's numbers show.
void AnnounceBuff(CMoverEx& mover, const tb_Buff& row, uint32_t casterId)
{
    const tb_Buff_Script* script = GameTableManager::GetInstance()->FindBuffScript(row.scriptId);
    if (!script) return;
    if (mover.IsMyPlayer())
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->ReceiveSystemMessage(6, 8, script->name);
    // The popup needs the row's flag and a caster whose numbers are shown. A monster also
    // suppresses it by its display flags: 0x6 contains the 0x2 bit and hides it, 0x4 does not.
    if (row.popupFlag == 0 || !mover.IsDamageShownFor(casterId)) return;
    if (const auto* monster = dynamic_cast<const CMonster*>(&mover);
        monster && (monster->GetDisplayFlags() & kHiddenPopupFlag))
        return;
    mover.Buffs().QueuePopup(row.id);
}

// The caster's end skill of a buff, aimed at this character: its first attack event of stage 3.
void CastBuffEndSkill(const CMoverEx& mover, uint32_t casterId, uint32_t skillId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CMoverEx* caster = objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(casterId)) : nullptr;
    const tb_Skill* skill = GameTableManager::GetInstance()->FindSkill(skillId);
    // Without the caster, for instance when it has left the world, the end skill is dropped.
    if (!caster || !skill) return;
    caster->ClearBuffProcess(skillId, caster->ActionData().GetStageAttackEvent(*skill, 3, 0), mover.GetPosition());
}

} // namespace

// Applies a buff in three steps: the refusals, then a new slot or the stacking on the slot of the
// same group, then the follow-up work on defence, periodic damage and the target window. Most
// refusals and the group search run only in the local simulation; with a server each application
// takes an empty slot.
void CMoverEx::SetBuffStatus(uint16_t buffId, uint32_t casterId, uint8_t effectShown)
{
    if (GetType() == TYPE_OBJ_MONSTER && GetBuffImmunity() == 1) return;
    const tb_Buff* row = GameTableManager::GetInstance()->FindBuff(buffId);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SetBuffStatus>> not exist buff id. (%d)", buffId);
        return;
    }
    const uint16_t effectType = row->effectType;
    const uint8_t category = GetBuffCategory(effectType);
    const bool local = IsLocalSimulation();
    if (local)
    {
        // Tested before the group lookup, so at the full count even a buff whose group already has
        // a slot is refused.
        if (GetBuffCount() >= kBuffSlotCount) return;
        const uint8_t restriction = row->targetRestriction;
        if (restriction == 1 && GetType() == TYPE_OBJ_MONSTER && (GetMonsterType() == 3 || GetMonsterType() == 4))
            return;
        // Restrictions other than 0 and 1 let a buff of the immunity kind through to an invincible
        // character.
        const bool subjectToImmunity = restriction == 0 || restriction == 1;
        if (subjectToImmunity && row->buffKind == kBuffKindSubjectToImmunity &&
            GetDefenseType() == kDefenceTypeInvincible)
            return;
        const bool frozen = IsStatus(OBJ_STATUS_FREEZE);
        // A frozen character refuses category 1 entirely and category 2 except for the freeze
        // type, which may go on to the stacking rules.
        if (frozen && ((category == 2 && effectType != kEffectTypeFreeze) || category == 1)) return;
        if (CheckPassDebuff(buffId)) return;
    }
    // A caster of 0 stands for the character itself; StackBuff relies on this when it applies the
    // full-stack buff.
    if (casterId == 0) casterId = GetID();
    const float duration = static_cast<float>(row->durationMs) * 0.001f;
    // With a server the result is always -1, which leads to the branch for a new slot.
    const int32_t groupSlot = local ? FindBuffByGroupID(row->groupId) : -1;
    if (groupSlot < 0)
    {
        const int32_t index = GetEmptyBuffSlot();
        // All 30 slots in use: the buff is refused rather than written over another one's slot.
        if (index < 0)
        {
            CDebugLog::GetInstance()->ShowLog(0, "SetBuffStatus>> no empty buff slot. (%d)", buffId);
            return;
        }
        // ClearBuffStatus takes this count back with the same buff kind, so the two calls must
        // stay paired.
        UpdateBuffCount(row->buffKind, 1);
        tagBUFF_STATE& slot = *EditBuffSlot(index);
        slot.groupId = row->groupId;
        slot.casterId = casterId;
        TakeRowValues(slot, *row);
        slot.remainTime = duration;
        slot.stackCount = 1;
        slot.effectShown = effectShown;
        // The grant is tied to the slot index, and ClearBuffStatus revokes it by that index.
        if (slot.effectType == kEffectTypeSkillGrant) m_buffs.GrantSkill(index, slot.rawValue1);
        RefreshBuffEffects(index);
        if (!IsNone(row->soundName))
            slot.soundEvent = GameSoundSystem::GetInstance().PlayEventAt(
                GameSoundSystem::kProject, WideToStdString(row->soundName.c_str()).c_str(), GetPosition());
        StartBuffMotion(*this, *row);
        // ApplyBuffEffect reads its values from the slot, so the slot must be filled by now.
        ApplyBuffEffect(index, 1);
        AnnounceBuff(*this, *row, casterId);
    }
    else
    {
        tagBUFF_STATE& slot = *EditBuffSlot(groupSlot);
        bool removed = false;
        // The old effect has to come off while the slot still holds its type and values. The flag
        // tells StackBuff not to take it off a second time.
        if (category == 2 && slot.effectType != static_cast<uint8_t>(effectType))
        {
            ApplyBuffEffect(groupSlot, 0);
            removed = true;
        }
        bool removedByStack = false;
        // False ends the application here, so neither the effect nor the steps after it run.
        if (!StackBuff(groupSlot, *row, casterId, removed, &removedByStack)) return;
        // The effect goes on again only where it came off: a refused or merely extended stat buff (type 0) would
        // otherwise add its stats once more with every application.
        if (removed || removedByStack || effectType == 21) ApplyBuffEffect(groupSlot, 1);
    }
    if (effectType == kEffectTypeDefenceDisable) UpdateDefenseDisableBuff();
    // Types 123 and 124 end periodic damage of types 111 to 114, one buff for each type. No end
    // skill is cast for them.
    if (local && (effectType == 123 || effectType == 124))
        for (const uint8_t dot : {111, 112, 113, 114})
            if (const tagBUFF_STATE* held = GetBuffSlot(FindBuffByEffectType(dot)))
                ClearBuffStatus(held->buffId, 0);
    // Characters whose monster type is -1 do not report to the target window.
    if (GetMonsterType() != -1)
        if (TargetUI_cl* target = FindDialog<TargetUI_cl>()) target->AddTargetBuff(static_cast<int32_t>(GetID()), *row);
}

// Re-application to an occupied group slot; false stops the application. `removedHere` tells whether it took
// the old effect off.
bool CMoverEx::StackBuff(int32_t index, const tb_Buff& row, uint32_t casterId, bool oldEffectRemoved,
                         bool* removedHere)
{
    // Must run before the slot's values change: ApplyBuffEffect subtracts what the slot holds at
    // that moment, and changed numbers would take off a different amount than was added. The
    // caller learns through the flag that the effect has to go on again.
    const auto removeOldEffect = [&]
    {
        if (oldEffectRemoved) return;
        ApplyBuffEffect(index, 0);
        if (removedHere) *removedHere = true;
    };
    tagBUFF_STATE& slot = *EditBuffSlot(index);
    // The slot stays untouched, yet the application goes on, so the caller still does its closing
    // steps.
    if (!m_buffs.CanReplaceBuff(index, row)) return true;
    const uint8_t maxStack = CharacterBuffs::MaxStack(row);
    if (maxStack == 0) return false;
    // With a limit of 3, the fourth application ends here. If the row names a full-stack buff, the
    // stacked one is cleared without its end skill and the named one is applied with the character
    // as its own caster. A limit of 1 is exempt, since such a buff is simply renewed.
    if (maxStack != 1 && slot.stackCount + 1 > maxStack)
    {
        if (IsLocalSimulation() && row.fullStackBuffId != 0)
        {
            const uint16_t fullStack = row.fullStackBuffId;
            ClearBuffStatus(row.id, 0);
            SetBuffStatus(fullStack, 0, 1);
        }
        return false;
    }
    slot.casterId = casterId;
    const float duration = static_cast<float>(row.durationMs) * 0.001f;
    if (maxStack == 1)
    {
        slot.remainTime = duration;
        slot.stackCount = 1;
    }
    else
    {
        // Mode 1 restarts the duration, other modes extend what is left: 4 seconds left, a
        // duration of 10 and count 2 give 6.5. The share must be read before the count is raised.
        slot.remainTime = row.stackMode == 1 ? duration : slot.remainTime + duration * ExtensionShare(slot.stackCount);
        ++slot.stackCount;
    }
    if (slot.buffId == row.id)
    {
        // In mode 0 only time, count and caster change; the values stay, so the effect need not be
        // renewed.
        if (row.stackMode == 0) return true;
        if (maxStack < 2) return false;
        removeOldEffect();
        const std::array<int32_t, 3> values = {row.statValue1, row.statValue2, row.statValue3};
        // The values add up in the slot: a buff of 10 was taken off as 10 and goes back on as 20.
        // A later removal then subtracts the whole 20.
        for (size_t i = 0; i < values.size(); ++i) slot.values[i] += static_cast<float>(values[i]);
        slot.rawValue1 += values[0];
    }
    else
    {
        removeOldEffect();
        // A different buff of the group starts afresh, which overrides the time and count computed
        // above.
        slot.stackCount = 1;
        slot.remainTime = duration;
        TakeRowValues(slot, row);
        if (slot.effectType == kEffectTypeSkillGrant) m_buffs.GrantSkill(index, slot.rawValue1);
    }
    if (GetMonsterType() != -1)
        if (TargetUI_cl* target = FindDialog<TargetUI_cl>()) target->AddTargetBuff(static_cast<int32_t>(GetID()), row);
    return true;
}

// Removes a held buff in a fixed order: visuals and sound, the effect, the slot, then whatever
// depends on the slot being free. An ID that is not held does nothing, and a missing table row
// leaves the slot in place.
void CMoverEx::ClearBuffStatus(uint16_t buffId, uint8_t castEndSkill)
{
    const int32_t index = FindBuffStatus(buffId);
    if (index < 0) return;
    const tb_Buff* row = GameTableManager::GetInstance()->FindBuff(buffId);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ClearBuffStatus>> not exist buff id. (%d)", buffId);
        return;
    }
    tagBUFF_STATE& slot = *EditBuffSlot(index);
    // Copied because the reset wipes the slot, while the end skill still needs the caster.
    const uint32_t casterId = slot.casterId;
    for (int32_t& handle : slot.effectHandles)
        if (handle != kNoEffect) RemoveLinkEffect(handle);
    if (slot.soundEvent) slot.soundEvent->Stop();
    // The row's effects alternate: entries 0, 2 and 4 belong to the running buff, as SetBuffTime
    // uses them, and 1, 3 and 5 to its end.
    for (size_t pair = 0; pair < 3; ++pair)
        if (row->effectPairs[pair * 2 + 1] != 0) CreateBuffEffect(row->effectPairs[pair * 2 + 1], 0, 0);
    const uint8_t effectType = slot.effectType;
    // Needs the slot's values, so it must come before the reset.
    ApplyBuffEffect(index, 0);
    if (effectType == kEffectTypeSkillGrant) m_buffs.RevokeSkill(index);
    slot.Reset();
    UpdateBuffCount(row->buffKind, -1);
    // Recomputed only after the reset, so that this buff no longer counts among those held.
    if (effectType == 4 || effectType == 5) UpdateDefenseType();
    if (effectType == kEffectTypeDefenceDisable) UpdateDefenseDisableBuff();
    if (!IsNone(row->startAnimation) && !IsStatus(OBJ_STATUS_DEATH) && !IsStatus(OBJ_STATUS_DIE))
    {
        const int32_t key = GetAnimIndex(WideToStdString(row->startAnimation.c_str()));
        if (key >= 0)
        {
            const MotionType motion = AnimKeyToMotion(key);
            m_buffs.EndBuffMotion(motion);
            // Stops the motion only if it is the one playing; any other motion goes on.
            if (motion == m_sMotion) ClearMotion();
        }
    }
    if (TargetUI_cl* target = FindDialog<TargetUI_cl>()) target->RemoveTargetBuff(static_cast<int32_t>(GetID()), *row);
    // Comes last, when the buff is completely gone. Callers that replace or cancel a buff pass 0
    // to leave the skill out.
    if (castEndSkill && row->endSkillId != 0) CastBuffEndSkill(*this, casterId, row->endSkillId);
}

void CMoverEx::SetBuffTime(int16_t index, float remainTime, uint8_t stackCount)
{
    const tagBUFF_STATE* slot = GetBuffSlot(index);
    const tb_Buff* row = slot ? GameTableManager::GetInstance()->FindBuff(slot->buffId) : nullptr;
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SetBuffTime>> not exist buff id. (%d)", slot ? slot->buffId : 0);
        return;
    }
    // An identical repeat stops here, so it does not create the effects again.
    if (slot->stackCount == stackCount && slot->remainTime == remainTime) return;
    CMover::SetBuffTime(index, remainTime, stackCount);
    for (size_t pair = 0; pair < 3; ++pair)
        if (row->effectPairs[pair * 2] != 0) CreateBuffEffect(row->effectPairs[pair * 2], 1, 0);
    if (TargetUI_cl* target = FindDialog<TargetUI_cl>())
        target->UpdateTargetBuff(static_cast<int32_t>(GetID()), *row, stackCount, remainTime);
}

void CMoverEx::SetBuffEffectShow(int16_t index, uint8_t show)
{
    const tagBUFF_STATE* slot = GetBuffSlot(index);
    if (slot && slot->effectShown != show) CMover::SetBuffEffectShow(index, show);
}

// True means that the mask does not reach the buff: a row mask of 6 against 4 shares a bit and
// gives false, 3 against 4 gives true. An unknown buff also gives true.
bool CMoverEx::IsClearBuff(uint16_t buffId, uint8_t mask) const
{
    const tb_Buff* row = GameTableManager::GetInstance()->FindBuff(buffId);
    if (!row)
    {
        PrintTimestampedLog("IsClearBuff>> not exist buff id. (%d)", buffId);
        return true;
    }
    return (row->clearMask & mask) == 0;
}

// False for a buff that is not held, even if its ID belongs to a brooch set.
bool CMoverEx::IsBroochBuffEffectShown(uint16_t buffId) const
{
    const tagBUFF_STATE* slot = GetBuffSlot(FindBuffStatus(buffId));
    return slot && CMyBroachManager::IsBroachSetBuff(buffId) && slot->effectShown != 0;
}
