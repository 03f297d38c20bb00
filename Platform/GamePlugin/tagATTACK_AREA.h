#pragma once
// The plug-in's attack area: where a skill hits, as the skill code hands it to the area tests. A packed record
// whose byte offsets are part of the interface: shape 0 is a sector of the reach and half angle around the
// facing, shape 1 a box of the width and length around the centre, both over the band from base to top. The
// area tests write the part they hit into the last byte.
#include "Platform/Engine/hkvVec3.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagATTACK_AREA
{
    static constexpr uint8_t kSector = 0;
    static constexpr uint8_t kBox = 1;

    uint8_t shape = kSector;
    // The centre sits at byte 1, never aligned for a vector: it is kept as three floats and read and written
    // through Centre and SetCentre, which copy it.
    float centreX = 0.0f;
    float centreY = 0.0f;
    float centreZ = 0.0f;
    float facingX = 0.0f;
    float facingY = -1.0f;
    float yaw = 0.0f;
    float scopeValue = 0.0f;
    float reach = 0.0f;
    float halfAngle = 180.0f;
    float top = 0.0f;
    float base = 0.0f;
    float width = 0.0f;
    float length = 0.0f;
    // Written by the area tests, which take the area as it was built.
    mutable uint8_t hitPart = 255;

    hkvVec3 Centre() const { return hkvVec3(centreX, centreY, centreZ); }
    void SetCentre(const hkvVec3& point)
    {
        centreX = point.x;
        centreY = point.y;
        centreZ = point.z;
    }
};
#pragma pack(pop)

static_assert(sizeof(hkvVec3) == 12, "the area's centre is three floats");
static_assert(offsetof(tagATTACK_AREA, centreX) == 1 && offsetof(tagATTACK_AREA, yaw) == 21 &&
                  offsetof(tagATTACK_AREA, top) == 37 && offsetof(tagATTACK_AREA, length) == 49 &&
                  offsetof(tagATTACK_AREA, hitPart) == 53,
              "the plug-in reads the attack area by byte offset");
