/*
 * Makes light grids of a single colour and, independently of any grid, computes how a directional
 * light tints six axis-facing sides.
 */
#include "Platform/Engine/VLightGrid_cl.h"

#include <algorithm>

VLightGrid_cl* VLightGrid_cl::CreateFullbrightLightGrid(const hkvAlignedBBox& box, const hkvVec3& colour)
{
    auto* grid = new VLightGrid_cl;
    grid->m_box = box;
    grid->m_colour = colour;
    return grid;
}

void VLightGrid_cl::GetDirectionalLightColors(hkvVec3 colours[6], const hkvVec3& direction, const hkvVec3& lightColour,
                                              const hkvVec3& ambientColour)
{
    static const hkvVec3 kAxes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Negated because direction is the way the light travels, while the axes point outward.
    const hkvVec3 towardLight = -direction.getNormalized();
    for (int face = 0; face < 6; ++face)
    {
        // Faces turned away stop at 0 and keep the ambient colour alone: light along (0, 0, -1)
        // gives +z 1 and the other five 0.
        const float facing = std::max(0.0f, kAxes[face].dot(towardLight));
        const hkvVec3 lit = ambientColour + lightColour * facing;
        colours[face].set(std::min(lit.x, 1.0f), std::min(lit.y, 1.0f), std::min(lit.z, 1.0f));
    }
}
