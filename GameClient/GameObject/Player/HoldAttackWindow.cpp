// The hold attack's window: a junction entry's two thresholds and their attacks, read as the player lets go.
#include "GameClient/GameObject/Player/HoldAttackWindow.h"

#include "GameClient/Action/ActionTriggerKinds.h"

void HoldAttackWindow::Open(int32_t kind, const AttackJunctionTrigger& record, float now, float duration)
{
    *this = HoldAttackWindow{};
    m_record = &record;
    m_kind = kind;
    m_endTime = now + duration;
}

void HoldAttackWindow::Watch(bool held, float now)
{
    if (!IsOpen()) return;
    if (held)
    {
        if (m_holdStart < 0.0f) m_holdStart = now;
        return;
    }
    if (m_holdStart < 0.0f) return;
    m_heldTime = now - m_holdStart;
    m_holdStart = -1.0f;
    int32_t& choice = m_kind == kWatchSpecialAttack ? m_secondChoice : m_firstChoice;
    if (choice != 0) return;
    // The entry's values: the short hold's time and attack, then the long hold's.
    const float shortHold = m_record->m_fValue[0];
    const int32_t shortAttack = m_record->m_aValue[1];
    const float longHold = m_record->m_fValue[1];
    const int32_t longAttack = m_record->m_aValue[2];
    if (m_heldTime >= longHold && longAttack > 0)
        choice = longAttack;
    else if (m_heldTime >= shortHold && shortAttack > 0)
        choice = shortAttack;
}

int32_t HoldAttackWindow::Close()
{
    const int32_t chosen = m_firstChoice > 0 ? m_firstChoice : (m_secondChoice > 0 ? m_secondChoice : 0);
    *this = HoldAttackWindow{};
    return chosen;
}
