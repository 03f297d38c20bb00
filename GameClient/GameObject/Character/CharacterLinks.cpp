// The links of a character to other game objects change only by their ids.
#include "GameClient/GameObject/Character/CharacterLinks.h"

#include <utility>

void CharacterLinks::ReleaseCarrier(uint32_t carrierId)
{
    if (carrierId == m_carrierId) m_carrierId = kNoObjectID;
}

uint32_t CharacterLinks::TakePersonalShop()
{
    return std::exchange(m_personalShopId, kNoObjectID);
}
