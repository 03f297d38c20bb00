#pragma once
// A placed static mesh: its box in the world, the collision bit mask the physics and the cameras test, and the
// look of each of its surfaces (name, transparency mode, shader effect and base texture), which callers change and
// put back, and its transform (a rotation and a translation; identity until set). A scene's meshes carry the key
// the scene finds them by.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/VisObjectKey_cl.h"
#include "Platform/Engine/VisPlacementChanges.h"
#include "Platform/Engine/VisSurface_cl.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

class VisStaticMeshInstance_cl : public VisTypedEngineObject_cl, public VisObjectKey_cl
{
    V_DECLARE_DYNAMIC(VisStaticMeshInstance_cl)

public:
    using SurfaceLook = VisSurface_cl;

    VisStaticMeshInstance_cl(const hkvAlignedBBox& box, uint32_t collisionBitmask, std::vector<SurfaceLook> surfaces)
        : m_box(box), m_collisionBitmask(collisionBitmask), m_surfaces(std::move(surfaces))
    {
    }
    // A destroyed mesh leaves the physics' colliders.
    ~VisStaticMeshInstance_cl() override;

    const hkvAlignedBBox& GetBoundingBox() const { return m_box; }
    uint32_t GetCollisionBitmask() const { return m_collisionBitmask; }
    void SetCollisionBitmask2(uint32_t bitmask)
    {
        if (bitmask != m_collisionBitmask) VisPlacementChanges::Note();
        m_collisionBitmask = bitmask;
    }

    // Whether the mesh is drawn: the visible bit mask of its submesh instances (all alike here); its geometry's
    // own mask is every bit.
    static constexpr uint32_t kGeometryVisibleBitmask = 0xFFFFFFFFu;
    uint32_t GetVisibleBitmask() const { return m_visibleBitmask; }
    void SetVisibleBitmask(uint32_t bitmask) { m_visibleBitmask = bitmask; }

    int32_t GetSubmeshCount() const { return static_cast<int32_t>(m_surfaces.size()); }
    const SurfaceLook& GetSurfaceLook(int32_t submesh) const { return m_surfaces[static_cast<size_t>(submesh)]; }
    // The surface of a submesh; null outside 0 to the count less one.
    VisSurface_cl* GetSurface(int32_t submesh)
    {
        return submesh >= 0 && submesh < GetSubmeshCount() ? &m_surfaces[static_cast<size_t>(submesh)] : nullptr;
    }
    void SetSurfaceLook(int32_t submesh, SurfaceLook look)
    {
        m_surfaces[static_cast<size_t>(submesh)] = std::move(look);
    }

    const hkvMat3& GetRotation() const { return m_rotation; }
    const hkvVec3& GetTranslation() const { return m_translation; }
    // Sets the transform; whether it is the identity is worked out again within the tolerance.
    void SetTransform(const hkvMat3& rotation, const hkvVec3& translation, float tolerance = 1e-5f);
    bool IsIdentityTransform() const { return m_identity; }

private:
    hkvMat3 m_rotation;
    hkvVec3 m_translation;
    bool m_identity = true;
    hkvAlignedBBox m_box;
    uint32_t m_collisionBitmask;
    uint32_t m_visibleBitmask = kGeometryVisibleBitmask;
    std::vector<SurfaceLook> m_surfaces;
};
