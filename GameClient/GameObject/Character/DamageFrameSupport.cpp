/*
 * Helpers for the moment an attack's damage lands: they find the judgment by number in the
 * attacker's action data, then build the hit sound and apply the slow-down from that judgment's
 * fields. Strong hits are read from the global damage flags of the attack targets, so those must
 * be filled before AnyStrongHit is asked. Nothing is kept here between calls.
 */
#include "GameClient/GameObject/Character/DamageFrameSupport.h"

#include "GameClient/Action/AttackJudgmentFields.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/VActionResourceLump.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterSlowTime.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CParty.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <string>

namespace
{
// Tested as a bit, so other flags set on the same target do not matter.
constexpr uint8_t kStrongHitFlag = 0x10;
constexpr float kNearPartyMemberSquared = 9000000.0f;
} // namespace

const AttackJudgmentTrigger* DamageFrame::FindOwnAttackJudgment(const CMoverEx& mover, int32_t number)
{
    const auto* detector = mover.GetComponentOfType<AnimationTriggerDetectorComponent>();
    VActionResourceManager* manager = VActionResourceManager::Find();
    if (!detector || !manager || detector->GetActionDataName().empty()) return nullptr;
    std::string file = detector->GetActionDataName();
    // A name without a dot gets the extension, so "abc" is looked up as "abc.adf"; a name that has
    // a dot is used as it stands.
    if (file.find('.') == std::string::npos) file += ".adf";
    const VActionResourceLump* lump = manager->CreateActionLump(file.c_str());
    return lump ? lump->FindAttackJudgment(static_cast<int16_t>(number)) : nullptr;
}

bool DamageFrame::AnyStrongHit(int32_t count)
{
    // The count is also capped at the array's size, so a larger count reads no further than the
    // flags go; zero or less gives false.
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < kAttackTargetCount; ++i)
        if (g_bAttackTargetDamageFlag[i] & kStrongHitFlag) return true;
    return false;
}

tagACTION_BUFFER DamageFrame::HitSoundEntry(const AttackJudgmentTrigger& event, const CMoverEx& attacker, bool strong,
                                            float delay)
{
    tagACTION_BUFFER entry;
    entry.nKind = ACT_HIT_SOUND;
    entry.fDelay = delay;
    // The buffer is untyped, so whoever reads the entry must take the values in this order:
    // material, skill index, strong-hit byte.
    entry.AppendInt32(AttackJudgmentFields::BattleMaterial(event));
    entry.AppendInt32(static_cast<int32_t>(attacker.GetCurSkillTableIdx()));
    entry.AppendByte(strong ? 1 : 0);
    return entry;
}

void DamageFrame::SlowTarget(const AttackJudgmentTrigger& event, CMoverEx& target)
{
    const float time = AttackJudgmentFields::HitSlowTime(event);
    if (time <= 0.0f) return;
    const uint8_t type = AttackJudgmentFields::HitSlowType(event);
    const float scaled = CharacterSlowTime::GetSlowTimeScale(time, type, target.GetDefenseType(),
                                                             AttackJudgmentFields::HitSlowGrade(event));
    // The target's defence type can scale the time down to nothing, and type 0 never slows; in
    // both cases no slow-down is added.
    if (type != 0 && scaled > 0.0f)
        target.SlowTime().AddHitSlow(AttackJudgmentFields::HitSlowRate(event), scaled,
                                     AttackJudgmentFields::HitSlowDelay(event));
}

bool DamageFrame::IsNearLocalPlayer(const CMover& mover)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    if (!me) return false;
    if (&mover == me) return true;
    // The squared distance is compared with 3000 * 3000 = 9000000, which spares a square root;
    // exactly 3000 units still counts as near.
    return mover.GetType() == TYPE_OBJ_PLAYER && CParty::GetInstance().IsPartyMember(mover.GetID()) != 0 &&
           (mover.GetPosition() - me->GetPosition()).getLengthSquared() <= kNearPartyMemberSquared;
}
