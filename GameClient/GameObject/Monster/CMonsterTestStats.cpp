// The fixed stats a monster takes in the local simulation, where no server sends them.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Table/TableRecords.h"

namespace
{
constexpr float kTestAttackMin = 10.0f;
constexpr float kTestAttackMax = 20.0f;
constexpr float kTestMoveSpeedPercent = 100.0f;
} // namespace

void CMonster::ApplyTestStats()
{
    if (!IsLocalSimulation()) return;
    // Read each time, so that a tester can change the monsters' toughness between spawns; the offline mode's
    // header brings the settings.
    const CGeneral* general = CGeneral::GetInstance();
    Stats().SetMaxHP(static_cast<float>(general ? general->GetTestMonsterHP() : 0));
    SetHP(Stats().GetMaxHP());
    Stats().Set(20, kTestAttackMin);
    Stats().Set(21, kTestAttackMax);
    Stats().Set(CharacterStats::kMoveSpeed, kTestMoveSpeedPercent);
    if (m_pRow && m_pRow->defenseType == kDefenceTypeSuperArmour)
    {
        SetMaxSuperArmorGage(Stats().GetMaxHP());
        SetCurSuperArmorGage(Stats().GetMaxHP());
    }
}
