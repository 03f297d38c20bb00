#pragma once
// A set of textures for the surfaces of one mesh, which an entity can show in place of the mesh's own: one base
// texture per surface, none until one is set. Reference counted; the entity that shows it holds one reference.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTextureObject.h"

#include <cstdint>
#include <vector>

class VDynamicMesh;

class VisSurfaceTextureSet_cl : public VRefCounter
{
public:
    // One entry per surface of the mesh.
    explicit VisSurfaceTextureSet_cl(const VDynamicMesh& mesh);

    int32_t GetSurfaceCount() const { return static_cast<int32_t>(m_baseTextures.size()); }
    // Nothing for an index outside the surfaces.
    void SetBaseTexture(int32_t surface, VTextureObject* texture);
    VTextureObject* GetBaseTexture(int32_t surface) const;

private:
    std::vector<VSmartPtr<VTextureObject>> m_baseTextures;
};
