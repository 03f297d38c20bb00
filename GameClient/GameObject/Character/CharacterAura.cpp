// The aura's times follow its row: the period and the duration are in milliseconds.
#include "GameClient/GameObject/Character/CharacterAura.h"

#include "GameClient/Table/TableRecords.h"

namespace
{
float AuraSeconds(uint32_t milliseconds)
{
    return static_cast<float>(milliseconds) * 0.001f;
}
} // namespace

void CharacterAura::Start(const tb_Aura& row, int32_t effectHandle, float now)
{
    m_row = &row;
    m_effectHandle = effectHandle;
    m_periodTime = AuraSeconds(row.timeMs);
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
    m_periodTime = AuraSeconds(m_row->timeMs);
    return true;
}
