/*
 * Dresses an NPC icon, putting frame 19 in place of an entity's frame 0. The label is offered only
 * while data is pending and the view has icon data enabled.
 */
#include "GameClient/UI/Map/VUserInterfaceMapIconNPC.h"

#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void VUserInterfaceMapIconNPC::Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity,
                                      float)
{
    constexpr int32_t kDefaultFrame = 19;
    const int32_t frame = entity.m_frame == 0 ? kDefaultFrame : entity.m_frame;
    Dress(view, entity, frame, m_frame, m_dataPending && view.IsIconDataEnabled(),
          [&] {
              return VScaleformValueArg{VScaleformValue(entity.m_label), VScaleformValue(0)};
          });
}
