#pragma once
// A flag (quest objects, quest links, spawn boxes, social items): the entity's frame (never frame 0) and no data;
// while the entity lies outside the view's radius its child clip "waypoint_arrow_mc" plays "out" and points at
// it, "in" when it comes back.
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

class VUserInterfaceMapIconFlag : public VUserInterfaceMapIcon
{
public:
    static constexpr const char* kArrowClip = "waypoint_arrow_mc";

    explicit VUserInterfaceMapIconFlag(const VScaleformValue& clip, int32_t flagRange = 0);
    ~VUserInterfaceMapIconFlag() override;
    // `value` is the entity's squared distance from the view's centre.
    void Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity, float value) override;

    const VScaleformValue& GetArrowClip() const { return m_arrowClip; }

private:
    VScaleformValue m_arrowClip;
};
