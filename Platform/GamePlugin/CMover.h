#pragma once
// The game plug-in's character class under every character: an engine entity with the plug-in's identity
// part. Only what the program reads and sets is kept.
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/GamePlugin/CGameObject.h"

#include <cstdint>

class CMover : public VisBaseEntity_cl, public CGameObject
{
    V_DECLARE_DYNCREATE(CMover)

public:
    // First set-up of a created mover: its id, table id and name.
    void InitialObjectInfo(uint32_t objectId, int32_t tableId, const char* name);
    int32_t GetTableID() const { return m_tableId; }

    uint8_t GetLevel() const { return m_level; }
    void SetLevel(uint8_t level) { m_level = level; }

    float GetOrientationYaw() const { return GetOrientation().x; }
    void SetOrientationYaw(float yaw);

    // Forces the outline pass on every character (the previews switch it on while they live).
    static bool m_bOutlineForcedRendering;

private:
    int32_t m_tableId = 0;
    uint8_t m_level = 1;
};
