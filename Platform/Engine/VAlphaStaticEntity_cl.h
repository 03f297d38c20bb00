#pragma once
// The engine's entity for static models drawn with transparency; it keeps whether its depth pass is on, the
// settings a prefab instance gave it, whether its alpha is drawn, its collision layer, the colour added to its
// look and whether it is drawn as a temporary item (the see-through look of a piece being placed).
#include <cstdint>

#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/hkvVec3.h"

struct VPrefabInstanceInfo;

class VAlphaStaticEntity_cl : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(VAlphaStaticEntity_cl)

public:
    void SetActive_Depth(bool active) { m_depthActive = active; }
    bool IsActive_Depth() const { return m_depthActive; }
    // Takes its settings from the instance record it was created with.
    void SetFrom(const VPrefabInstanceInfo& info);
    bool IsSetFromInstance() const { return m_setFromInstance; }
    // Whether it is drawn with its alpha (see-through).
    void SetActive(bool active) { m_alphaActive = active; }
    bool IsActive() const { return m_alphaActive; }
    // The collision layer bits the physics and the cameras test.
    uint32_t GetCollisionLayer() const { return m_collisionLayer; }
    void SetCollisionLayer(uint32_t layer) { m_collisionLayer = layer; }

    // The colour (red, green, blue, 0 to 1) added to what the model shows.
    void SetAdditivecolor(const hkvVec3& color) { m_additiveColor = color; }
    const hkvVec3& GetAdditivecolor() const { return m_additiveColor; }
    void SetActive_TempItem(bool active) { m_tempItemActive = active; }
    bool IsActive_TempItem() const { return m_tempItemActive; }

private:
    hkvVec3 m_additiveColor;
    bool m_tempItemActive = false;
    bool m_alphaActive = false;
    uint32_t m_collisionLayer = 0;
    bool m_depthActive = false;
    bool m_setFromInstance = false;
};
