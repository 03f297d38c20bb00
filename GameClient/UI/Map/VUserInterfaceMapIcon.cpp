/*
 * Keeps an icon and its entity pointing at each other and limits what is sent to the clip. A
 * kind's Update computes the map position, dresses the clip through ShowFrame and SendData, and
 * ends with SendPosition. The remembered frame and position belong to the clip, not the entity, so
 * they stay valid when another entity takes the icon.
 */
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"

#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

VUserInterfaceMapIcon::VUserInterfaceMapIcon(const VScaleformValue& clip, int32_t flagFrame, int32_t flagRange)
    : m_clip(clip), m_flagFrame(flagFrame), m_flagRange(flagRange)
{
}

VUserInterfaceMapIcon::~VUserInterfaceMapIcon()
{
    if (m_entity) m_entity->m_icon = nullptr;
}

void VUserInterfaceMapIcon::LinkEntity(VUserInterfaceMapEntity* entity)
{
    if (m_entity) UnlinkEntity();
    m_entity = entity;
    // The entity's former icon must let go before the next assignment: UnlinkEntity clears
    // entity->m_icon and would otherwise wipe out the new link. The entity must not be null.
    if (entity->m_icon && entity->m_icon != this) entity->m_icon->UnlinkEntity();
    entity->m_icon = this;
}

void VUserInterfaceMapIcon::UnlinkEntity()
{
    if (m_entity) m_entity->m_icon = nullptr;
    m_entity = nullptr;
}

Scaleform::Render::Point VUserInterfaceMapIcon::MapPositionOf(const VUserInterfaceMapViewBase& view,
                                                              const VUserInterfaceMapEntity& entity)
{
    return entity.GetMapPosition(view.GetMapScale(), VUserInterfaceMapEntity::kModeOwn);
}

bool VUserInterfaceMapIcon::TakeNewPosition(const VUserInterfaceMapViewBase& view,
                                            const Scaleform::Render::Point& mapPosition,
                                            Scaleform::Render::Point& moved)
{
    moved = view.GetMapTransform().Transform(mapPosition);
    // Exact comparison is enough, since an unmoved entity under an unchanged transform gives the
    // same floats. The stored values start at the float maximum, so the first real position counts
    // as new. A caller that gets true has to send it, because the same position returns false next
    // time.
    if (moved.x == m_lastX && moved.y == m_lastY) return false;
    m_lastX = moved.x;
    m_lastY = moved.y;
    return true;
}

void VUserInterfaceMapIcon::SendPosition(const VUserInterfaceMapViewBase& view,
                                         const Scaleform::Render::Point& mapPosition)
{
    Scaleform::Render::Point moved;
    if (!TakeNewPosition(view, mapPosition, moved)) return;
    VScaleformDisplayInfo info;
    info.x = moved.x;
    info.y = moved.y;
    m_clip.SetDisplayInfo(info);
}

void VUserInterfaceMapIcon::ShowFrame(int32_t frame, int32_t& field)
{
    // The caller passes the field that remembers its frame; m_frame starts at -1, so frame 0 is
    // also sent the first time.
    if (frame == field) return;
    field = frame;
    m_clip.Apply("gotoAndStop", VScaleformValueArg{VScaleformValue(frame)});
}

void VUserInterfaceMapIcon::SendData(const VScaleformValueArg& data)
{
    m_clip.Apply("SetData", data);
    m_dataPending = false;
}
