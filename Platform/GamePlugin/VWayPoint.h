#pragma once
// The event points a scene places (as batch lines "waypoint <id> <x> <y> <z> key=value ..."), of which the
// waypoints are the only kind the program reads: a point of a walk that names the next and previous points,
// how the walk links through it, whether to run, how long to wait and which idle animation to play there.
#include "Platform/Engine/hkvVec3.h"

#include <array>
#include <cstdint>
#include <string>

class VEventPoint
{
public:
    virtual ~VEventPoint() = default;
    int32_t GetID() const { return m_id; }
    const hkvVec3& GetPosition() const { return m_position; }

    int32_t m_id = 0;
    hkvVec3 m_position;
};

class VWayPoint : public VEventPoint
{
public:
    // 0 and 3 branch at random going forward, 1 one way, 2 back and forth turning at the start, 4 turn here.
    int32_t m_iLinkType = 0;
    int32_t m_iRun = 0;
    int32_t m_iPrevID = 0;
    int32_t m_iNextID = 0;
    // Further branches; the filled ones come first.
    std::array<int32_t, 3> m_arrNextIDs{};
    std::string m_strIdleAnimation;
    // Per 10000.
    int32_t m_iIdleChance = 0;
    // Milliseconds.
    uint32_t m_uWaitTime = 0;
};
