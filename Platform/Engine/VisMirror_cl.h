#pragma once
// A mirror placed in the world, and the planar water, which the engine draws as a mirror of its surface. The
// stand-in draws nothing: it keeps the visible bit mask, and for the water its surfaces' look (whether each
// reflects, its draw mode and its shader effect) and whether it asks for the scene's depth texture.
#include "Platform/Engine/VisObject3D_cl.h"

#include <cstdint>
#include <string>
#include <vector>

class VisMirror_cl : public VisObject3D_cl
{
    V_DECLARE_DYNAMIC(VisMirror_cl)

public:
    uint32_t GetVisibleBitmask() const { return m_visibleBitmask; }
    void SetVisibleBitmask(uint32_t mask) { m_visibleBitmask = mask; }

private:
    uint32_t m_visibleBitmask = 0xFFFFFFFFu;
};

class VisPlanarWater_cl : public VisMirror_cl
{
    V_DECLARE_DYNAMIC(VisPlanarWater_cl)

public:
    struct Surface
    {
        bool reflective = true;
        int32_t mode = 0;
        std::string effect = "Water";
    };

    // A water of that many surfaces; none means it has no mesh.
    explicit VisPlanarWater_cl(int32_t surfaceCount = 0);
    bool HasMesh() const { return !m_surfaces.empty(); }
    std::vector<Surface>& GetSurfaces() { return m_surfaces; }
    const std::vector<Surface>& GetSurfaces() const { return m_surfaces; }
    void SetRequiresDepthTexture(bool required) { m_requiresDepthTexture = required; }
    bool RequiresDepthTexture() const { return m_requiresDepthTexture; }

private:
    std::vector<Surface> m_surfaces;
    bool m_requiresDepthTexture = true;
};
