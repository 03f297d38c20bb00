#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"

void MazeResultDialog_cl::SetMazeIds(uint16_t gatePortalId, uint16_t mazeId)
{
    m_gatePortalId = gatePortalId;
    m_mazeId = mazeId;
}

void MazeResultDialog_cl::SetResultData(const STMazeRewardInfo* reward, int32_t hours, int32_t minutes,
                                        int32_t seconds, const std::u16string& difficultyName)
{
    if (!reward) return;
    m_reward = *reward;
    m_hours = hours;
    m_minutes = minutes;
    m_seconds = seconds;
    m_difficultyName = difficultyName.substr(0, kDifficultyNameLimit);
    m_purchasePending = false;
}
