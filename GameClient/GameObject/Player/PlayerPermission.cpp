// A character's authority level and what it allows.
#include "GameClient/GameObject/Player/PlayerPermission.h"

bool PlayerPermission::HasAuthority() const
{
    return m_level > 0;
}

bool PlayerPermission::Allows(int32_t required) const
{
    return required <= m_level;
}
