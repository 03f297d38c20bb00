// A player's own answers to the combat code: who it fights in an arena, when it may attack, which delayed actions
// wait, dying only in mazes and reviving, the link-effect size of its class and the combo counts.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

namespace
{
// A screen blur waits while a cut-scene plays; its motion-blur mode draws the player blurred.
constexpr uint8_t kKindScreenBlur = 15;
constexpr uint8_t kMotionBlurMode = 2;
constexpr float kMotionBlurFadeTime = 0.5f;
constexpr uint8_t kKindWait = 16;
constexpr float kReviveFadeSeconds = 0.5f;
constexpr int32_t kReviveFadeKind = 0;
constexpr int32_t kOwnDamageKind = 1;

bool InMazeWorld()
{
    return GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze;
}

// An arena whose player fight is on: the object manager counts an arena as a player-fight area only then.
bool InArenaFight()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->IsPvPMap() &&
           GameWorldManager::GetInstance().GetCurrentMazeType() == CPlayer::kArenaMazeKind;
}

bool IsOtherPlayer(const CMover* self, const CMover* other)
{
    return other && other != self && other->GetType() == TYPE_OBJ_PLAYER;
}

void JoinMotionBlur(CPlayer& player, const tagACTION_BUFFER& entry)
{
    const auto* blur = static_cast<const ScreenBlurTrigger*>(entry.pTrigger);
    if (!blur || blur->m_aByte[0] != kMotionBlurMode) return;
    VGamePlugInSceneManager::GetInstance().AddMotionBlurEntity(&player, blur->m_fEnd - blur->m_fStart,
                                                               kMotionBlurFadeTime);
}
} // namespace

// In an arena of kind 5 with its player fight switched on, every other player but an ally is an enemy.
bool CPlayer::IsEnemy(const CMover* other) const
{
    if (other == this) return false;
    if (InArenaFight() && IsOtherPlayer(this, other)) return !IsPartyRelated(other);
    return CMoverEx::IsEnemy(other);
}

bool CPlayer::IsAlly(const CMover* other) const
{
    if (other == this) return true;
    if (InArenaFight() && IsOtherPlayer(this, other) && !IsPartyRelated(other)) return false;
    return CMoverEx::IsAlly(other);
}

bool CPlayer::IsCanAttack()
{
    if (m_sMotion == eMotion_Roll) return false;
    return CMoverEx::IsCanAttack();
}

// Kind 15 waits while a cut-scene plays; kind 16 always waits.
int32_t CPlayer::ActionBufferProcess(tagACTION_BUFFER& entry)
{
    if (CMoverEx::ActionBufferProcess(entry) != 0) return 0;
    if (entry.nKind == kKindScreenBlur)
    {
        if (g_Process.IsCutScenePlaying()) return 1;
        JoinMotionBlur(*this, entry);
        return 0;
    }
    return entry.nKind == kKindWait ? 1 : 0;
}

// A player dies only in mazes.
void CPlayer::Die(MotionType motion, int32_t)
{
    if (!InMazeWorld()) return;
    auto* me = dynamic_cast<CMyPlayer*>(this);
    if (me) me->InputLock().SetEnableInputProcess(1);
    CMoverEx::Die(motion == eMotion_None ? MotionType{eMotion_DeathStand} : motion, 0);
    if (me) me->LocalDeath().OnMyPlayerDie();
    SetAccessoryAnimation(false);
}

// Back on its feet with full health, fading in when it was faded.
void CPlayer::Revive()
{
    const uint32_t running = GetStatus() & OBJ_STATUS_RUN;
    ResetStatus();
    SetStatus(running);
    ClearExtraMoving();
    if (GetAlpha() != 1.0f) Fade().SetAlphaFade(GetAlpha(), 1.0f, kReviveFadeSeconds, kReviveFadeKind);
    SetHP(Stats().GetMaxHP());
    // A revived player that dies again is reported again.
    Death().ClearRealDieSent();
    // The death took the player's map icon.
    if (IObjectPresentationHost* host = IObjectPresentationHost::Get()) host->AddMapIcon(*this);
    SetAccessoryAnimation(true);
}

// The local player's flash takes its own flag (for kind 1); another player's shows only for kind 1.
void CPlayer::SetDamageEffect(int32_t kind)
{
    CMoverEx::SetDamageEffect(kind);
    if (IsMyPlayer())
    {
        ClearShaderFlag(CharacterHitState::kDamageFlashFlag);
        if (kind == kOwnDamageKind) SetShaderFlag(CharacterHitState::kLocalDamageFlashFlag);
    }
    else if (kind != kOwnDamageKind)
        ClearShaderFlag(CharacterHitState::kDamageFlashFlag);
}

// The class row's hit effect; 0 without a class row.
uint16_t CPlayer::GetHitVFXID() const
{
    return m_pCharacterInfo ? m_pCharacterInfo->defaultHitEffectId : 0;
}

// The class's start time of the record-card triggers; 0 without the class row.
float CPlayer::GetRecordCardValue() const
{
    return m_pCharacterInfo ? m_pCharacterInfo->recordCardTriggerTime : 0.0f;
}

float CPlayer::GetLinkEffectScale() const
{
    return m_pCharacterInfo ? m_pCharacterInfo->linkEffectScale : 1.0f;
}

float CPlayer::GetLinkEffectOffsetZ() const
{
    return m_pCharacterInfo ? static_cast<float>(m_pCharacterInfo->linkEffectOffsetZ) : 0.0f;
}

void CPlayer::SetComboCount(uint16_t count)
{
    m_combo.SetCount(count);
}

// Another player's particles, with the reduced effects on, show outside mazes and hide in them.
void CPlayer::ApplyReducedEffects()
{
    if (IsMyPlayer() || !AreEffectsReduced() || !g_Process.IsPlaySceneCurrent()) return;
    if (auto* particles = GetComponentOfType<VCharacterParticleComponent>())
        particles->SetVisible(GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze);
}
