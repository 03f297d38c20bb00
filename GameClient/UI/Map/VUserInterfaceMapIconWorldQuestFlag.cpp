/*
 * Dresses a quest mark with the entity's frame and sends its label with a number derived from that
 * frame, without asking whether the view enables icon data.
 */
#include "GameClient/UI/Map/VUserInterfaceMapIconWorldQuestFlag.h"

#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// The mark's kind the clip shows beside the label, by the entity's frame.
int32_t MarkKindOf(int32_t frame)
{
    // Frames 1 and 5 give 2 and frame 3 gives 3; others, such as 2 and 4, give 0.
    switch (frame)
    {
    case 1:
    case 5:
        return 2;
    case 3:
        return 3;
    default:
        return 0;
    }
}
} // namespace

void VUserInterfaceMapIconWorldQuestFlag::Update(const VUserInterfaceMapViewBase& view,
                                                 const VUserInterfaceMapEntity& entity, float)
{
    Dress(view, entity, entity.m_frame, m_flagFrame, m_dataPending,
          [&] {
              return VScaleformValueArg{VScaleformValue(entity.m_label), VScaleformValue(MarkKindOf(entity.m_frame))};
          });
}
