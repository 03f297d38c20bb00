// The settling of the local player's ground state before the server hears of it.
#include "GameClient/GameObject/Player/LocalPlayerGroundReport.h"

#include <cmath>

LocalPlayerGroundReport::Answer LocalPlayerGroundReport::Settle(int32_t groundState, float height)
{
    if (groundState == m_groundState || !m_onFloor)
    {
        // The count rises only on calls at least 10 units from the reference; from zero, five such
        // calls stay silent and the sixth reports.
        if (m_groundState == 0 && groundState == 0 && std::fabs(m_groundReference - height) >= kSettleHeight &&
            m_groundCounter++ >= kSettleCalls)
        {
            m_groundCounter = 0;
            m_groundReference = height;
            return Answer::kReport;
        }
        return Answer::kNothing;
    }
    if (m_groundCounter == 0)
    {
        m_groundReference = height;
        m_groundCounter = 1;
        return Answer::kNothing;
    }
    if (groundState != 0)
    {
        if (std::fabs(m_groundReference - height) > kSettleHeight)
        {
            // Zeroing the count restarts the wait: if the next call still differs, it takes a
            // fresh reference height.
            m_groundCounter = 0;
            return Answer::kNothing;
        }
        // Counts 1 to 4 keep waiting; the call that finds 5 falls through and confirms the
        // landing.
        if (m_groundCounter++ < kSettleCalls) return Answer::kNothing;
    }
    m_groundCounter = 0;
    m_groundState = groundState;
    return Answer::kChange;
}
