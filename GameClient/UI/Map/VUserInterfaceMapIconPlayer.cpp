/*
 * Leaves the update to the shared UpdateMember and supplies only the alive and dead frames of this
 * kind; the distance value plays no part.
 */
#include "GameClient/UI/Map/VUserInterfaceMapIconPlayer.h"

#include "GameClient/UI/Map/MapMemberIcon.h"
#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kPlayerAliveFrame = 1;
constexpr int32_t kPlayerDeadFrame = 2;
} // namespace

void VUserInterfaceMapIconPlayer::Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity,
                                         float)
{
    UpdateMember(*this, view, entity, kPlayerAliveFrame, kPlayerDeadFrame);
}
