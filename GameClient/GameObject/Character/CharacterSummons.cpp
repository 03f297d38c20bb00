// The summoning state changes as the character's summon and record-card functions ask; what it names is moved,
// shown and destroyed by the character.
#include "GameClient/GameObject/Character/CharacterSummons.h"

uint32_t CharacterSummons::FindSummon(uint32_t key) const
{
    const auto found = m_summons.find(key);
    return found != m_summons.end() ? found->second : kNoObjectID;
}

void CharacterSummons::HoldRecordCard(const tb_Akashic_Records* card, float seconds)
{
    m_recordCard = card;
    m_recordCardTime = seconds;
}

bool CharacterSummons::RunDownRecordCard(float dt)
{
    if (m_recordCardTime <= 0.0f) return false;
    m_recordCardTime -= dt;
    if (m_recordCardTime > 0.0f) return false;
    ClearAkashicData();
    return true;
}

void CharacterSummons::ClearAkashicData()
{
    m_recordCard = nullptr;
    m_recordCardTime = 0.0f;
}
