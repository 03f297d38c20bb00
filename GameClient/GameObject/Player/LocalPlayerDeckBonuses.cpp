// The deck bonuses, one a tier.
#include "GameClient/GameObject/Player/LocalPlayerDeckBonuses.h"

#include <cstddef>

void LocalPlayerDeckBonuses::SetDeckBonusId(int32_t tier, uint16_t bonusId)
{
    m_deckBonusIds[static_cast<size_t>(tier)] = bonusId;
}
