/*
 * Dresses a portal icon with the entity's frame, tracked in m_flagFrame, and offers its label,
 * followed by a fixed 0, when pending and enabled by the view.
 */
#include "GameClient/UI/Map/VUserInterfaceMapIconPortalFlag.h"

#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void VUserInterfaceMapIconPortalFlag::Update(const VUserInterfaceMapViewBase& view,
                                             const VUserInterfaceMapEntity& entity, float)
{
    Dress(view, entity, entity.m_frame, m_flagFrame, m_dataPending && view.IsIconDataEnabled(),
          [&] {
              return VScaleformValueArg{VScaleformValue(entity.m_label), VScaleformValue(0)};
          });
}
