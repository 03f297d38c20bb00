/*
 * Keeps one counted texture slot per mesh surface, sized once from the mesh and then reached by a
 * checked surface index.
 */
#include "Platform/Engine/VisSurfaceTextureSet_cl.h"

#include "Platform/Engine/VDynamicMesh.h"

VisSurfaceTextureSet_cl::VisSurfaceTextureSet_cl(const VDynamicMesh& mesh)
    : m_baseTextures(static_cast<size_t>(mesh.GetSurfaceCount()))
{
}

void VisSurfaceTextureSet_cl::SetBaseTexture(int32_t surface, VTextureObject* texture)
{
    // The index is checked while still signed, because -1 cast to size_t would become a huge
    // offset.
    if (surface >= 0 && surface < GetSurfaceCount()) m_baseTextures[static_cast<size_t>(surface)] = texture;
}

VTextureObject* VisSurfaceTextureSet_cl::GetBaseTexture(int32_t surface) const
{
    return surface >= 0 && surface < GetSurfaceCount() ? m_baseTextures[static_cast<size_t>(surface)].GetPtr()
                                                       : nullptr;
}
