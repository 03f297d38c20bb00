/*
 * Reads the class table afresh on each call and folds its open class rows into one mask.
 */
#include "GameClient/Table/OpenClassBits.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/TableView.h"

uint32_t CollectOpenClassBits()
{
    uint32_t bits = 0;
    // Open rows 1000 and 3000 give binary 1010; row 3001 is skipped.
    for (const tb_Character_Info& row : GameTableManager::GetInstance()->GetTable<tb_Character_Info>())
        if (row.id % tb_Character_Info::kClassRowStep == 0 && row.classOpen != 0)
            bits |= 1u << ((row.id / tb_Character_Info::kClassRowStep) % 32);
    return bits;
}
