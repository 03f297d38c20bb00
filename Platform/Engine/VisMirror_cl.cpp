/*
 * Ties the mirror and water types to the engine module and treats a negative surface count as
 * none.
 */
#include "Platform/Engine/VisMirror_cl.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNAMIC(VisMirror_cl, VisObject3D_cl, &Vision::GetEngineModule())
V_IMPLEMENT_DYNAMIC(VisPlanarWater_cl, VisMirror_cl, &Vision::GetEngineModule())

VisPlanarWater_cl::VisPlanarWater_cl(int32_t surfaceCount)
    : m_surfaces(static_cast<size_t>(surfaceCount > 0 ? surfaceCount : 0))
{
}
