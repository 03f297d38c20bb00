#pragma once
// A light grid: the lighting that entities in a box take. The stand-in keeps the box and the colour of a
// full-bright grid; the light itself is an effect.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvVec3.h"

class VLightGrid_cl : public VRefCounter
{
public:
    // A grid that lights everything in the box with one colour (components 0..1).
    static VLightGrid_cl* CreateFullbrightLightGrid(const hkvAlignedBBox& box, const hkvVec3& colour);

    // The colours seen from the six axis directions (+x, -x, +y, -y, +z, -z) of an object lit by a
    // directional light (travelling along `direction`) over an ambient colour: ambient plus the light times
    // how much the face turns toward the light, each component capped at 1.
    static void GetDirectionalLightColors(hkvVec3 colours[6], const hkvVec3& direction, const hkvVec3& lightColour,
                                          const hkvVec3& ambientColour);

    const hkvAlignedBBox& GetBoundingBox() const { return m_box; }
    const hkvVec3& GetColour() const { return m_colour; }

private:
    hkvAlignedBBox m_box;
    hkvVec3 m_colour;
};
