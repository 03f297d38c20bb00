// The aura's times follow its row: the period and the duration are in milliseconds.
#include "GameClient/GameObject/Character/CharacterAura.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"

namespace
{
float AuraSeconds(uint32_t milliseconds)
{
    // Rows keep milliseconds while the countdown and the engine clock run in seconds, so a row
    // time of 1500 becomes 1.5.
    return static_cast<float>(milliseconds) * 0.001f;
}
} // namespace

void CharacterAura::Start(const tb_Aura& row, int32_t effectHandle, float now)
{
    m_row = &row;
    m_effectHandle = effectHandle;
    m_owner.MarkRunning(CharacterRunningParts::kAura);
    m_periodTime = AuraSeconds(row.timeMs);
    // A duration of 0 keeps the end time at 0, which HasRunOut reads as no end; otherwise a
    // duration of 5000 started at 20.0 ends after 25.0.
    m_endTime = row.durationMs == 0 ? 0.0f : now + AuraSeconds(row.durationMs);
}

void CharacterAura::Clear()
{
    m_row = nullptr;
    m_effectHandle = kNoEffect;
    m_periodTime = 0.0f;
    m_endTime = 0.0f;
}

bool CharacterAura::RunPeriod(float dt)
{
    if (!m_row) return false;
    m_periodTime -= dt;
    if (m_periodTime > 0.0f) return false;
    // The next period begins at the full row time and the overshoot is dropped: with a period of
    // 1000 ms and a dt of 0.3, the fourth call is the one that returns true, and the count starts
    // again from 1.0, not 0.8.
    m_periodTime = AuraSeconds(m_row->timeMs);
    return true;
}

bool CharacterAura::SetAura(uint16_t auraId)
{
    const tb_Aura* row = GameTableManager::GetInstance()->FindAura(auraId);
    if (!row)
    {
        EndStateEffect();
        return false;
    }
    CMySkillList::ApplyAuraBuffs(m_owner, *row);
    EndStateEffect();
    // The old aura has to be ended before this, since Start overwrites the row and the effect
    // handle that EndStateEffect needs to remove the old effect. A start effect of 0 in the row
    // means none is created.
    Start(*row, row->startEffect != 0 ? m_owner.CreateBuffEffect(row->startEffect, 0, 0) : kNoEffect,
          FrameClock::GameTime());
    return true;
}

void CharacterAura::EndStateEffect()
{
    // The row is kept in a local because Clear sets m_row to null before the end effect is read
    // from it. With no aura carried nothing happens, so a repeated call plays no second end
    // effect.
    const tb_Aura* row = m_row;
    if (!row) return;
    if (m_effectHandle != kNoEffect) m_owner.RemoveLinkEffect(m_effectHandle);
    Clear();
    if (row->endEffect != 0) m_owner.CreateBuffEffect(row->endEffect, 0, 0);
}

// The aura of the local simulation: it ends once the engine's time has passed its end time, else it applies its
// buff once each period.
void CharacterAura::UpdateStateEffect(float dt)
{
    if (!IsActive() || !IsLocalSimulation()) return;
    if (HasRunOut(FrameClock::GameTime()))
    {
        EndStateEffect();
        return;
    }
    if (RunPeriod(dt)) CMySkillList::ApplyAuraBuffs(m_owner, *m_row);
}
