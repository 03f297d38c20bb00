// A player's damage frame: the hits a skill's attack judgment put into the attack-target arrays shown on their
// targets, with the hit sound, the slow-downs and the battle music they stir; and, in the offline mode, the end
// skill of a buff judged and applied here as the server would.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/Action/AttackJudgmentFields.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/PlayerActionData.h"
#include "GameClient/Action/VActionResourceLump.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/DamageFrameSupport.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/System/CircumstancesHandler.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

namespace
{
constexpr uint8_t kRecordCardSkill = 2;
constexpr int32_t kTargetKindSelf = 1;

// The local player's class keeps the files of all three world kinds loaded, and a judgment of any of them counts.
const AttackJudgmentTrigger* FindJudgment(const CPlayer& player, int32_t number)
{
    if (const AttackJudgmentTrigger* own = DamageFrame::FindOwnAttackJudgment(player, number)) return own;
    if (!player.IsMyPlayer()) return nullptr;
    const auto key = static_cast<int16_t>(number);
    PlayerActionData& data = PlayerActionData::GetInstance();
    for (const int32_t mode :
         {PlayerActionData::eMODE_MAZE, PlayerActionData::eMODE_DISTRICT, PlayerActionData::eMODE_LOBBY})
        if (const VActionResourceLump* lump = data.GetLump(mode))
            if (const AttackJudgmentTrigger* found = lump->FindAttackJudgment(key)) return found;
    return nullptr;
}

// The record card's creature plays the card's skills, so their frames are its own.
void PassDamageFrameToRecordCard(const CPlayer& player, int32_t skillId, int32_t eventIndex, int32_t count,
                                 const hkvVec3& position, float yaw, int32_t combo, uint8_t finalHit)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const uint32_t cardId = player.Summons().GetRecordCardObjectID();
    CMover* card = objects && cardId != kNoObjectID ? objects->GetMoverObject(cardId) : nullptr;
    if (!card)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Not found akashic object! (%d / %d)", skillId,
                                          cardId == kNoObjectID ? 0 : static_cast<int32_t>(cardId));
        return;
    }
    card->ApplySkillDamageFrame(skillId, eventIndex, count, position, yaw, combo, finalHit);
}
} // namespace

// The hits of a skill's damage frame (the attack-target arrays) shown on their targets; a record card's skill
// goes to the card's creature.
void CPlayer::ApplySkillDamageFrame(int32_t skillId, int32_t eventIndex, int32_t count, const hkvVec3& position,
                                    float yaw, int32_t combo, uint8_t finalHit)
{
    const tb_Skill* row = skillId > 0 ? GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId))
                                      : nullptr;
    if (!row) return;
    if (row->skillKind == kRecordCardSkill)
    {
        PassDamageFrameToRecordCard(*this, skillId, eventIndex, count, position, yaw, combo, finalHit);
        return;
    }
    const AttackJudgmentTrigger* event = FindJudgment(*this, eventIndex);
    if (!event)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ApplySkillDamageFrame>> ActionEvent not found. (%d)", eventIndex);
        return;
    }
    CircumstancesHandler& circumstances = GameWorldManager::GetInstance().GetCircumstancesHandler();
    const bool heard = circumstances.IsEnabled();
    const bool near = heard && DamageFrame::IsNearLocalPlayer(*this);
    const int32_t effectCount = RandomEffectCountByParticleOption();
    const bool strong = DamageFrame::AnyStrongHit(count);
    const bool retargets = IsSkillRetargeting(row->skillKind);
    const bool effectsDue = IsElapsed() || AttackJudgmentFields::IsProjectile(*event);
    const CGeneral* general = CGeneral::GetInstance();
    const bool minimal = general && general->m_iMinimumEffect != 0;
    const float now = FrameClock::GameTime();
    bool playerBattle = false;
    bool monsterBattle = false;
    int32_t hits = 0;
    CObjectMng* objects = CObjectMng::GetInstance();
    for (int32_t j = 0; objects && j < count && static_cast<size_t>(j) < kAttackTargetCount; ++j)
    {
        auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[j]));
        if (!target) continue;
        ++hits;
        if (j == 0 && m_fLastDamageFrameTime != now)
        {
            const bool onSelf = IsMyPlayer() && event->m_nTargetKind == kTargetKindSelf;
            CMover& listener = onSelf ? static_cast<CMover&>(*this) : *target;
            listener.AddActionBuffer(DamageFrame::HitSoundEntry(*event, *this, strong));
            if (retargets && target != this && target->GetDefenseType() != kDefenceTypeInvincible &&
                target->Identity().GetMonsterKind() != CMonster::kKindDefensiveWeapon)
                SetTargetID(target->GetID());
        }
        if (retargets)
            CMySkillList::GetInstance().ApplyHitResult(*this, *target, *event, position, yaw, j,
                                                       effectsDue && (!minimal || j == 0) && effectCount >= j);
        DamageFrame::SlowTarget(*event, *target);
        if (!heard) continue;
        if (target->GetType() != TYPE_OBJ_PLAYER)
            monsterBattle = monsterBattle || near;
        else if (near || target->IsMyPlayer() || DamageFrame::IsNearLocalPlayer(*target))
            playerBattle = true;
    }
    m_fLastDamageFrameTime = now;
    if (playerBattle) circumstances.OnBattleHit(this, CircumstancesHandler::kBattlePlayers);
    if (monsterBattle) circumstances.OnBattleHit(this, CircumstancesHandler::kBattleMonsters);
    const float freeze = AttackJudgmentFields::AttackerSlowTime(*event);
    if (hits > 0 && freeze > 0.0f) SlowTime().SetSlowTime(freeze);
    Restart();
}

// The end skill of a buff: judged and applied here in the offline mode, the server's business otherwise.
// In the offline mode the client judges a buff's end skill itself and applies its hits as the server would.
void CPlayer::ClearBuffProcess(uint32_t skillId, const ActionTrigger* trigger, const hkvVec3& position)
{
    const tb_Skill* row = skillId > 0 ? GameTableManager::GetInstance()->FindSkill(skillId) : nullptr;
    if (!row || !IsLocalSimulation() || !trigger || trigger->m_eKind != eTRIGGER_ATTACK_JUDGMENT) return;
    const auto& event = static_cast<const AttackJudgmentTrigger&>(*trigger);
    CMySkillList& skills = CMySkillList::GetInstance();
    CMySkillList::ClearAttackTargetArrays();
    uint8_t count = 0;
    if (skills.ProcessAttackJudgment(*this, position, event, row, count) != 0 || count == 0) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (event.m_fDamageRate > 0.0f)
    {
        for (uint8_t i = 0; i < count; ++i)
            if (auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i])))
                CalcHitDamage(*target, i, *row, event.m_fDamageRate, 1.0f);
        SetTargetID(g_dwAttackTarget[0]);
    }
    Cast().AddToComboCount(count);
    ApplySkillDamageFrame(static_cast<int32_t>(skillId), event.m_nIndex, count, position, GetYaw(),
                          Cast().GetComboCount(), kNoFinalHit);
    if (event.m_nHitBuffId <= 0) return;
    for (uint8_t i = 0; i < count; ++i)
        if (auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i])))
            CMySkillList::CalcBuffResist(*target, static_cast<uint16_t>(event.m_nHitBuffId), GetID());
}
