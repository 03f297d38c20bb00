// The visible side of a hit on a character: the effect and sound its defence state calls for, the particle of
// the attack's material at the struck side of its body, and the number and word the damage display shows.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/VDamageVisualizer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// The limit is kept squared so it can be compared with a squared length without taking a root:
// 25,000,000 is a distance of 5,000 units.
constexpr float kShownDistanceSquared = 25000000.0f;
constexpr float kHitSoundInterval = 0.9f;
constexpr uint8_t kHiddenNumbers = 0x1;
constexpr uint8_t kHiddenWords = 0x8;
constexpr const char* kLowHitEffect = "FXs\\Common\\EF_Common_DMG_Low.vpfx";

bool IsPartyMember(uint32_t objectId)
{
    return CParty::GetInstance().FindPartyMember(objectId) != nullptr;
}

// The number's style by who was hit and the kind of the hit; a scattered position is kept for the word.
void ShowDamageValue(const CMoverEx& mover, int32_t amount, uint8_t hitKind, hkvVec3& position)
{
    VDamageVisualizer& display = VDamageVisualizer::GetInstance();
    const bool weak = hitKind == 4;
    const bool critical = hitKind == 1;
    // The first match decides: the local player, a party member, another player, then everything
    // else. A critical hit looks different only on the local player and in that last group; on
    // other players it is drawn as a normal number.
    if (mover.IsMyPlayer())
    {
        const int32_t texture = weak ? DTS_Red : critical ? DTS_LargeRed_My : DTS_Red;
        display.ShowNumber(weak ? DS_NORMAL_SMALL : DS_NORMAL_PLAYER, texture, position, amount, true, true, true);
    }
    else if (mover.GetType() == TYPE_OBJ_PLAYER && IsPartyMember(mover.GetID()))
        display.ShowNumber(weak ? DS_NORMAL_SMALL : DS_NORMAL_NORMAL, DTS_Party, position, amount, true, true, false);
    else if (mover.GetType() == TYPE_OBJ_PLAYER)
        display.ShowNumber(weak ? DS_NORMAL_SMALL : DS_NORMAL_NORMAL, weak ? DTS_Gray : DTS_White, position, amount,
                           false, true, false);
    else if (weak)
        display.ShowNumber(DS_NORMAL_SMALL, DTS_Gray, position, amount, false, true, false);
    else if (critical)
        display.ShowNumber(DS_NORMAL_CONTEXT, DTS_LargeRed, position, amount, false, false, false);
    else
        display.ShowNumber(DS_NORMAL_NORMAL, DTS_White, position, amount, false, true, false);
}
} // namespace

// The return value tells ReceiveHit whether the particle of the attack's material should follow.
// It is false without an effect record, on a failed hit of the default branch, and when defence
// type 3 meets hit effect status 1. The defence type picks the branch, so the failed and critical
// flags don't count for types 1, 2 and 3.
bool CMoverEx::PlayHitVFX(uint8_t flags, uint8_t grade, float newGauge, CMoverEx* attacker, float angle, float height)
{
    if (!m_hitState.GetHitVFXRecord(GetHitVFXID())) return false;
    const tb_HitVFX& row = *m_hitState.GetHitVFX();
    const hkvVec3 point = m_hitState.GetHitSurfacePoint(angle, height);
    const auto effectAt = [&](HitVFXKind kind) { CreateBuffEffectAt(row.effectIds[kind], point, angle, 0, 0); };
    const auto effectOnSelf = [&](HitVFXKind kind) { CreateBuffEffect(row.effectIds[kind], 0, 0); };
    const auto sound = [&](HitVFXKind kind) { PlayMoverSound(row.soundNames[kind]); };
    bool showParticle = true;
    switch (GetDefenseType())
    {
    case 3:
        effectAt(kHitInvincible);
        if (IsHitEffectStatus(1)) showParticle = false;
        sound(kHitInvincible);
        break;
    case 2:
        if (grade == 3 || grade == 4)
        {
            const HitVFXKind kind = GetType() == TYPE_OBJ_PLAYER ? kHitGuardBreak : kHitSuperArmorBreak;
            effectOnSelf(kind);
            sound(kind);
        }
        else if (GetCurSuperArmorGage() > 0.0f && newGauge <= 0.0f)
        {
            // The gauge the character still holds is compared with the one after the hit: 30 going
            // to 0 is a break, 0 staying at 0 is not. DamageReaction overwrites the held value, so
            // the break would go unseen here if it ran first.
            effectOnSelf(kHitSuperArmorBreak);
            sound(kHitSuperArmorBreak);
        }
        else if (attacker && attacker->IsMyPlayer())
            sound(kHitSuperArmor);
        else if (attacker && attacker->GetType() == TYPE_OBJ_PLAYER)
        {
            // Hits by other players share one delay on the struck character, so many at once give
            // a single sound until it has run out. The local player's own hits are handled above
            // and sound each time.
            if (m_fHitSoundDelay <= 0.0f)
            {
                m_fHitSoundDelay = kHitSoundInterval;
                sound(kHitSuperArmor);
            }
        }
        else if (GetType() == TYPE_OBJ_PLAYER)
            sound(kHitGuard);
        break;
    case 1:
        if (grade == 2 || grade == 4)
        {
            effectAt(kHitGuardBreak);
            sound(kHitGuardBreak);
        }
        else
            sound(kHitGuard);
        break;
    default:
        // The failed flag is tested before the critical one, so with both set only the failed
        // effect and sound play and the material particle is dropped.
        if (flags & HitResult::kFlagFailed)
        {
            effectAt(kHitFailed);
            sound(kHitFailed);
            showParticle = false;
        }
        else if (flags & HitResult::kFlagCritical)
            sound(kHitCritical);
        break;
    }
    return showParticle;
}

void CMoverEx::PlayBattleMaterialEffect(uint8_t materialId, bool raise)
{
    hkvVec3 position = GetPosition();
    if (raise)
    {
        float bottom = 0.0f;
        float top = 0.0f;
        HitState().GetBodyHeightRange(bottom, top);
        // Six tenths of the body height is added: a body reaching from 0 to 180 lifts the particle
        // by 108.
        position.z += 0.6f * (top - bottom);
    }
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_FX_BattleMaterial_Link* link = tables.FindFXBattleMaterialLink(materialId);
    const tb_VFX_BattleMaterial* effects = link ? tables.FindVFXBattleMaterial(link->vfxId) : nullptr;
    if (!effects) return;
    // Material types run from 1 to 7 and the file list from 0 to 6. The clamp keeps other types
    // inside the list: 0 uses entry 0, 9 uses entry 6.
    const int32_t material = std::clamp(GetBattleMaterialType(), 1, 7);
    const std::string file = WideToStdString(effects->effectFiles[static_cast<size_t>(material - 1)].c_str());
    if (file.empty() || file == "0") return;
    CreateParticleEffect(file.c_str(), position, hkvVec3());
}

bool CMoverEx::IsDamageShownFor(uint32_t attackerId) const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    // Without a local player nothing is shown. This return also covers a null objects pointer,
    // which the code below dereferences. A character exactly 5,000 units away still passes.
    if (!me || (me->GetPosition() - GetPosition()).getLengthSquared() > kShownDistanceSquared) return false;
    const CMoverEx* attacker = CObjectMng::FindMover(attackerId);
    const bool attackerIsPlayer = attacker && attacker->GetType() == TYPE_OBJ_PLAYER;
    const COptionManager& options = COptionManager::GetInstance();
    if (GetType() == TYPE_OBJ_PLAYER)
    {
        if (IsMyPlayer()) return options.m_byMyDamageInfoShow != 0;
        if (IsPartyMember(GetID())) return options.m_byAllyDamageInfoShow != 0;
        // Other players outside the party show damage only on a PvP map and only when a player
        // struck them.
        return objects->IsPvPMap() && attackerIsPlayer;
    }
    if (!attackerIsPlayer) return true;
    if (attacker->IsMyPlayer()) return options.m_byMyAttackInfoShow != 0;
    if (IsPartyMember(attacker->GetID())) return options.m_byAllyAttackInfoShow != 0;
    return objects->IsPvPMap();
}

// A negative amount is shown green with its sign turned, so -50 appears as 50. ReceiveHit sets
// showWord only for hits by or on the local player.
void CMoverEx::ShowDamageNumber(int32_t amount, uint8_t hitKind, int32_t showWord)
{
    bool numbers = true;
    bool words = true;
    if (const auto* monster = dynamic_cast<const CMonster*>(this))
    {
        numbers = (monster->GetDisplayFlags() & kHiddenNumbers) == 0;
        words = (monster->GetDisplayFlags() & kHiddenWords) == 0;
    }
    VDamageVisualizer& display = VDamageVisualizer::GetInstance();
    hkvVec3 position = GetPosition();
    // Over the head; a character without a model shows its numbers at its position.
    position.z += GetOverheadHeight();
    // Type 3 replaces the number with a word, even for an amount of 0. Negative amounts are left
    // out of this test so they still reach the green number below.
    if (GetDefenseType() == 3 && amount >= 0)
    {
        if (!IsHitEffectStatus(8) && showWord && words) display.ShowText(DS_NORMAL_CONTEXT, DTS_SuperArmor, position);
        return;
    }
    if (amount == 0) return;
    if (amount < 0)
    {
        if (numbers) display.ShowNumber(DS_NORMAL_NORMAL, DTS_Green, position, -amount, true, true, false);
        return;
    }
    if (numbers) ShowDamageValue(*this, amount, hitKind, position);
    if (!showWord) return;
    // The value -1 stands for no word. Kinds 4 and 1 lose their word when numbers are hidden, and
    // the local player gets no critical word for a hit it takes.
    int32_t word = -1;
    if (hitKind == 4 && numbers)
        word = DTS_Miss;
    else if (hitKind == 1 && numbers && !IsMyPlayer())
        word = DTS_Critical;
    else if (hitKind >= 6 && hitKind <= 13)
    {
        // Kinds 6 to 13 map straight to the words 10 to 17, so kind 9 shows word 13, and both
        // ranges must stay in step. Kinds 9 and 10 obey the monster's word flag, 12 and 13 its
        // number flag, the other four neither.
        const bool needsWords = hitKind == 9 || hitKind == 10;
        const bool needsNumbers = hitKind == 12 || hitKind == 13;
        if ((!needsWords || words) && (!needsNumbers || numbers)) word = hitKind + 4;
    }
    if (word >= 0) display.ShowText(DS_NORMAL_CONTEXT, word, position);
}

void CMoverEx::SpawnHitEffect(uint8_t key, float yaw, float height, int32_t extra, float rotationX, float rotationY,
                              int32_t forceLow)
{
    float bottom = 0.0f;
    float top = 0.0f;
    HitState().GetBodyHeightRange(bottom, top);
    // The yaw points at the attacker (0 along +x): the particle sits on the struck side of the body.
    hkvVec3 position = m_hitState.GetHitSurfacePoint(yaw, height);
    const float margin = CharacterHitState::kBodyMargin;
    // The height is kept one margin inside the body. On a body shorter than two margins the inner
    // max stops the upper bound from falling below the lower one, since std::clamp requires
    // ordered bounds.
    position.z = std::clamp(height, bottom + margin, std::max(bottom + margin, top - margin));
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_FX_BattleMaterial_Link* link = tables.FindFXBattleMaterialLink(key);
    const tb_VFX_BattleMaterial* effects = link ? tables.FindVFXBattleMaterial(link->vfxId) : nullptr;
    if (!effects) return;
    const CGeneral* general = CGeneral::GetInstance();
    // The common low effect replaces the material's file when any of three conditions holds.
    // ReceiveHit sets forceLow for hits by players other than the local one.
    const bool low = SystemOption::GetInstance().GetParticleVisibility() == 0 || forceLow != 0 ||
                     (general && general->m_iMinimumEffect != 0);
    const std::string file =
        low ? std::string(kLowHitEffect)
            : WideToStdString(effects->effectFiles[static_cast<size_t>(std::clamp(GetBattleMaterialType(), 1, 7) - 1)].c_str());
    // In a boss's darkness the sparks are drawn with the characters that take part in its directing.
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    const bool dark = me && me->GetBackgroundDark();
    const auto keep = [dark](VisParticleEffect_cl* effect)
    {
        if (!effect) return;
        if (dark) VGamePlugInSceneManager::GetInstance().AddBossDepthDirection(effect);
        VDamageVisualizer::GetInstance().AddHitEffect(effect);
    };
    keep(CreateParticleEffect(file.c_str(), position, hkvVec3()));
    // The second particle comes only on request, ignores the low setting and is turned by the two
    // rotations; ReceiveHit passes the attacker's destination yaw and the hit's own effect
    // rotation.
    if (!extra) return;
    const std::string general2 = WideToStdString(effects->f2.c_str());
    keep(CreateParticleEffect(general2.c_str(), position, hkvVec3(rotationX, rotationY, 0.0f)));
}

void CMoverEx::PlaySpawnMotion()
{
    if (GetAnimSeq(GetMotionAnimKey(eMotion_Spawn)))
    {
        ChangeMotion(eMotion_Spawn, 1, 1);
        return;
    }
    // When the standing key finds no animation either, the battle pose is set before the motion
    // changes, so it is already in force then.
    if (!GetAnimSeq(GetMotionAnimKey(eMotion_Stand))) m_stance.SetBattlePose(1);
    ChangeMotion(eMotion_Stand, 1, 1);
}

HeadUpDisplay_cl* CMoverEx::GetHeadUpDisplay() const
{
    return FindDialog<HeadUpDisplay_cl>();
}
