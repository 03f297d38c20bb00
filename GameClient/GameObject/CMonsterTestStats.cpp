// The fixed stats a monster takes in the local simulation, where no server sends them.
#include "GameClient/GameObject/CMonster.h"

#include "GameClient/GameObject/LocalSimulation.h"

namespace
{
constexpr float kTestHitPoints = 300.0f;
constexpr float kTestAttackMin = 10.0f;
constexpr float kTestAttackMax = 20.0f;
constexpr float kTestMoveSpeedPercent = 100.0f;
} // namespace

void CMonster::ApplyTestStats()
{
    if (!IsLocalSimulation()) return;
    SetMaxHP(kTestHitPoints);
    SetHP(kTestHitPoints);
    m_arrStat[20] = kTestAttackMin;
    m_arrStat[21] = kTestAttackMax;
    m_arrStat[kStatMoveSpeed] = kTestMoveSpeedPercent;
}
