#pragma once
// The game plug-in's public-transport route a character rides along: where the vehicle is now and how it is
// turned (its columns: forward, side, up). The vehicle's movement along the route is the plug-in's; here it
// is what was set.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

class VPublicTransport_cl : public VRefCounter
{
public:
    void GetCurLocation(hkvVec3& location) const { location = m_location; }
    void GetRotateMatrix(hkvMat3& rotation) const { rotation = m_rotation; }

    void SetCurLocation(const hkvVec3& location) { m_location = location; }
    void SetRotateMatrix(const hkvMat3& rotation) { m_rotation = rotation; }

private:
    hkvVec3 m_location;
    hkvMat3 m_rotation;
};
