// Small timed things of a player: the level-up flash, the accessories' death and revival animations, the craft
// effect, the two reaction-skill windows and the dust of a special landing.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"

namespace
{
constexpr const char* kLevelUpSound = "PC/Common/Level_UP";
constexpr const char* kLevelUpEffect = "FXs/Common/FX_LEVELUP01_01";
constexpr const char* kLandingEffect = "FXs/Common/FC_PC_Special_Land";
constexpr float kCraftEffectTime = 240.0f;
constexpr int32_t kFollowPosition = 7;
} // namespace

// A level or promotion change: the flash plays within the next half second.
void CPlayer::OnLevelChanged()
{
    m_timedEffects.RaiseLevelUp(FrameClock::GameTime());
}

// A level or promotion reached while the player is in the world: stored, and the level-up flash plays on the
// player's next frame. A received character record stores both through the mover's setters: a player that
// comes into view does not flash.
void CPlayer::SetLevel(uint8_t level)
{
    CMover::SetLevel(level);
    OnLevelChanged();
}

void CPlayer::SetPromotionLevel(uint8_t level)
{
    CMover::SetPromotionLevel(level);
    OnLevelChanged();
}

// The flash of a level change less than half a second old (sound, then the effect); the flag stays until
// the effect could be made.
void CPlayer::PlayLevelUpEffect()
{
    if (!m_timedEffects.IsLevelUpDue(FrameClock::GameTime())) return;
    if (PlayLevelUpFlash()) m_timedEffects.EndLevelUp();
}

// The level-up flash itself: the sound at the player, then the effect on its middle bone following only the
// bone's place; false when the player has no particle component to make the effect.
bool CPlayer::PlayLevelUpFlash()
{
    GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, kLevelUpSound, GetPosition());
    const int32_t handle = CreateLinkEffect(kLevelUpEffect, "Fx_Middle", 1, kFollowPosition, 0.0f, 0.0f, hkvVec3());
    auto* particles = GetComponentOfType<VCharacterParticleComponent>();
    if (!particles) return false;
    particles->SetEnableOnlyTranslateBonePos(handle, true);
    return true;
}

// Worn items with an accessory animation play "ACC_Active" (alive) or "ACC_Death".
void CPlayer::SetAccessoryAnimation(bool active)
{
    CEquipItem* equip = GetEquip();
    if (!equip) return;
    for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
    {
        CItem* item = equip->IsEquip(slot) ? equip->GetEquipItem(slot) : nullptr;
        // Only items whose model has accessory animations were given one when they were put on.
        if (item && !item->GetAccAnimation().empty()) item->ChangeAccAnimation(active ? "ACC_Active" : "ACC_Death");
    }
}

// The effect and the sound of a finished item craft at the player.
void CPlayer::PlayCraftEffect(const char* effectFile, const char* soundEvent)
{
    CreateLinkEffect(effectFile, nullptr, 1, kFollowPosition, 0.0f, kCraftEffectTime, hkvVec3());
    if (soundEvent && *soundEvent)
        GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, soundEvent, GetPosition());
}

// The dust of a special landing, once the fall has begun.
void CPlayer::PlaySpecialLandingEffect()
{
    if (!m_timedEffects.IsSpecialLandingPending() || Jump().GetGained() >= 0.0f) return;
    m_timedEffects.EndSpecialLanding();
    const int32_t handle = CreateLinkEffect(kLandingEffect, "Fx_Bottom", 0, kFollowPosition, 0.0f, 0.0f, hkvVec3());
    if (auto* particles = GetComponentOfType<VCharacterParticleComponent>())
        particles->SetEnableOnlyTranslateBonePos(handle, true);
}
