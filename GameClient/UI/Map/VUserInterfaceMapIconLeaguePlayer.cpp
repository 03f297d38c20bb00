/*
 * Hands the whole update to the shared UpdateMember, giving it this kind's frames for a living and
 * a dead member; the distance value is not used.
 */
#include "GameClient/UI/Map/VUserInterfaceMapIconLeaguePlayer.h"

#include "GameClient/UI/Map/MapMemberIcon.h"
#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kLeagueAliveFrame = 3;
constexpr int32_t kLeagueDeadFrame = 4;
} // namespace

void VUserInterfaceMapIconLeaguePlayer::Update(const VUserInterfaceMapViewBase& view,
                                               const VUserInterfaceMapEntity& entity, float)
{
    UpdateMember(*this, view, entity, kLeagueAliveFrame, kLeagueDeadFrame);
}
