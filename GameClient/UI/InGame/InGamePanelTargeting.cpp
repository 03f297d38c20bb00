// The in-game panel's targeting marks over characters.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void InGamePanel_cl::RemoveTargeting(uint32_t objectId) const
{
    InvokeRoot("RemoveTargeting", VScaleformValueArg{VScaleformValue(static_cast<double>(objectId))});
}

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

void InGamePanel_cl::SetAddTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    InvokeRoot("SetAddTargeting", IdAtStagePoint(objectId, x, y));
}

void InGamePanel_cl::RemoveMonsterAutoTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    InvokeRoot("RemoveMonsterAutoTargeting", IdAtStagePoint(objectId, x, y));
}

void InGamePanel_cl::SetMonsterAutoTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    InvokeRoot("SetMonsterAutoTargeting", IdAtStagePoint(objectId, x, y));
}
