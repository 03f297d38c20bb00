/*
 * Moves the icon's clip and sets its rotation in one write, adding a half turn to the entity's map
 * rotation.
 */
#include "GameClient/UI/Map/VUserInterfaceMapIconCompassObject.h"

#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void VUserInterfaceMapIconCompassObject::Update(const VUserInterfaceMapViewBase& view,
                                                const VUserInterfaceMapEntity& entity, float)
{
    const Scaleform::Render::Point mapPosition = MapPositionOf(view, entity);
    const float rotation = entity.GetMapRotation();
    Scaleform::Render::Point moved;
    // A turn alone writes nothing; it shows with the next position that counts as new.
    if (!TakeNewPosition(view, mapPosition, moved)) return;
    VScaleformDisplayInfo info;
    info.x = moved.x;
    info.y = moved.y;
    info.rotation = rotation + 180.0f;
    m_clip.SetDisplayInfo(info);
}
