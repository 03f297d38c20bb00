/*
 * Drives a flag and its optional arrow child. The squared distance handed to Update decides
 * whether the entity is outside the view's radius, and the arrow is turned only while it is.
 */
#include "GameClient/UI/Map/VUserInterfaceMapIconFlag.h"

#include <cmath>
#include <numbers>

#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

VUserInterfaceMapIconFlag::VUserInterfaceMapIconFlag(const VScaleformValue& clip, int32_t flagRange)
    : VUserInterfaceMapIcon(clip, 0, flagRange)
{
    // A clip without the arrow child is allowed: the null value makes Update skip all arrow work.
    if (!m_clip.GetMember(kArrowClip, m_arrowClip) || !m_arrowClip.IsDisplayObject())
        m_arrowClip = VScaleformValue(nullptr);
}

VUserInterfaceMapIconFlag::~VUserInterfaceMapIconFlag()
{
    m_arrowClip = VScaleformValue();
}

void VUserInterfaceMapIconFlag::Update(const VUserInterfaceMapViewBase& view, const VUserInterfaceMapEntity& entity,
                                       float value)
{
    const Scaleform::Render::Point mapPosition = MapPositionOf(view, entity);
    const bool outside = view.GetViewRadiusSquared() < value;
    const bool hasArrow = !m_arrowClip.IsNull();
    // m_flagRange holds the side last played, so the animation starts on a crossing only and not
    // on each refresh.
    if (hasArrow && static_cast<int32_t>(outside) != m_flagRange)
    {
        m_arrowClip.Apply("gotoAndPlay", VScaleformValueArg{VScaleformValue(outside ? "out" : "in")});
        m_flagRange = outside ? 1 : 0;
    }
    ShowFrame(entity.m_frame, m_flagFrame);
    SendPosition(view, mapPosition);
    if (!outside || !hasArrow) return;
    // Pointing from the view's centre (the layer's origin) towards the flag.
    const auto angle =
        static_cast<float>(std::atan2(static_cast<double>(0.0f - m_lastY), static_cast<double>(1.0f - m_lastX)));
    VScaleformDisplayInfo info;
    // Radians to degrees after a quarter turn: an angle of 0 gives 90.
    info.rotation = (angle + std::numbers::pi_v<float> / 2.0f) * 180.0f / std::numbers::pi_v<float>;
    m_arrowClip.SetDisplayInfo(info);
}
