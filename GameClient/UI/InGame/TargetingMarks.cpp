// The in-game panel's marks over characters, at screen positions converted to the movie's design stage.
#include "GameClient/UI/InGame/TargetingMarks.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// The object id and a screen point converted to the panel movie's stage, as the targeting functions take them.
VScaleformValueArg IdAtStagePoint(uint32_t objectId, int32_t x, int32_t y)
{
    const StagePoint at = InGamePanel_cl::ScreenToStage(static_cast<float>(x), static_cast<float>(y));
    return VScaleformValueArg{VScaleformValue(static_cast<double>(objectId)),
                              VScaleformValue(static_cast<double>(static_cast<int32_t>(at.x))),
                              VScaleformValue(static_cast<double>(static_cast<int32_t>(at.y)))};
}
} // namespace

void TargetingMarks::RemoveTargeting(uint32_t objectId) const
{
    m_panel.InvokeRoot("RemoveTargeting", VScaleformValueArg{VScaleformValue(static_cast<double>(objectId))});
}

void TargetingMarks::SetAddTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    m_panel.InvokeRoot("SetAddTargeting", IdAtStagePoint(objectId, x, y));
}

void TargetingMarks::SetPosTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    m_panel.InvokeRoot("SetPosTargeting", IdAtStagePoint(objectId, x, y));
}

void TargetingMarks::RemoveMonsterAutoTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    m_panel.InvokeRoot("RemoveMonsterAutoTargeting", IdAtStagePoint(objectId, x, y));
}

void TargetingMarks::SetMonsterAutoTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    m_panel.InvokeRoot("SetMonsterAutoTargeting", IdAtStagePoint(objectId, x, y));
}

void TargetingMarks::SetMonsterAutoTargetingPosition(uint32_t objectId, int32_t x, int32_t y) const
{
    m_panel.InvokeRoot("SetMonsterAutoTargetingPosition", IdAtStagePoint(objectId, x, y));
}
