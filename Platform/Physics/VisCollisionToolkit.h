#pragma once
// Line traces against the loaded world's ground: level surfaces over an x/y area, each a terrain (with its
// material id) or a mesh (with its user text). A test or a sample data root fills them.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/hkvVec3.h"

struct VisGroundSurface
{
    enum Kind : int32_t
    {
        kMesh = 1,
        kTerrain = 2
    };
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    float height = 0.0f;
    int32_t kind = kMesh;
    std::string userText;        // meshes
    int32_t terrainMaterial = 0; // terrains
};

struct VisTraceLineInfo_t
{
    bool detected = false;
    hkvVec3 touchPoint;
    int32_t hitKind = 0;
    const VisGroundSurface* surface = nullptr;
};

class VisCollisionToolkit_cl
{
public:
    static VisCollisionToolkit_cl& GetInstance();

    // The first surface the line from `start` to `end` meets (the one nearest `start`); true when the line is
    // free. Flag 2 asks for ground with a material only; -1 for everything.
    bool TraceLine(const hkvVec3& start, const hkvVec3& end, int32_t flags, VisTraceLineInfo_t& hit) const;

    void AddSurface(const VisGroundSurface& surface) { m_surfaces.push_back(surface); }
    void ClearSurfaces() { m_surfaces.clear(); }

private:
    std::vector<VisGroundSurface> m_surfaces;
};
