#pragma once
// What hits do to a character and how it stands up to them, as its parts: what the hits leave on it, its
// death, the timed invincibility, the super armour's break, the counter stance, the breakable parts and
// the weight of hits (freezes and slow-downs). The character owns one.
#include "GameClient/GameObject/Character/CharacterBreakableParts.h"
#include "GameClient/GameObject/Character/CharacterCounterStance.h"
#include "GameClient/GameObject/Character/CharacterDeath.h"
#include "GameClient/GameObject/Character/CharacterHitState.h"
#include "GameClient/GameObject/Character/CharacterInvincibility.h"
#include "GameClient/GameObject/Character/CharacterSlowTime.h"
#include "GameClient/GameObject/Character/CharacterSuperArmorBreak.h"

class CharacterCombat
{
public:
    CharacterHitState& HitState() { return m_hitState; }
    const CharacterHitState& HitState() const { return m_hitState; }
    // The die type, the air death, and the death carried out and told once.
    CharacterDeath& Death() { return m_death; }
    const CharacterDeath& Death() const { return m_death; }
    CharacterInvincibility& Invincibility() { return m_invincibility; }
    const CharacterInvincibility& Invincibility() const { return m_invincibility; }
    CharacterSuperArmorBreak& SuperArmorBreak() { return m_superArmorBreak; }
    const CharacterSuperArmorBreak& SuperArmorBreak() const { return m_superArmorBreak; }
    CharacterCounterStance& CounterStance() { return m_counterStance; }
    const CharacterCounterStance& CounterStance() const { return m_counterStance; }
    CharacterBreakableParts& BreakableParts() { return m_breakableParts; }
    const CharacterBreakableParts& BreakableParts() const { return m_breakableParts; }
    CharacterSlowTime& SlowTime() { return m_slowTime; }
    const CharacterSlowTime& SlowTime() const { return m_slowTime; }

private:
    CharacterHitState m_hitState;
    CharacterDeath m_death;
    CharacterInvincibility m_invincibility;
    CharacterSuperArmorBreak m_superArmorBreak;
    CharacterCounterStance m_counterStance;
    CharacterBreakableParts m_breakableParts;
    CharacterSlowTime m_slowTime;
};
