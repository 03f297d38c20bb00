// The trace follower's data takes each trace whole.
#include "GameClient/GameObject/Character/CharacterTrace.h"

#include <utility>

void CharacterTrace::TakeTrace(Route route, const hkvVec3& target)
{
    m_route = std::move(route);
    m_target = target;
}
