// What the object manager does to the summons of a character as a whole.
#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/GameObject/CMonster.h"

void CObjectMng::PlayMotionOnSummons(uint32_t tableId, uint32_t ownerId, const char* name, bool keepLife)
{
    for (const auto& [id, monster] : m_mapMonster)
    {
        if (!monster || static_cast<uint32_t>(monster->GetTableID()) != tableId || monster->m_uSummonOwnerID != ownerId)
            continue;
        monster->ForcedComponentParticleVisible(false);
        monster->EndUpperBodyAction();
        monster->PlaySequenceByName(name ? name : "", 1);
        if (!keepLife) monster->m_summon.life = monster->GetCurrentSequenceLength();
    }
}
