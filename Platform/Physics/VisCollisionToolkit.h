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
    // The engine's kind of what the line hit: built geometry (a mesh) or terrain. The surface itself tells
    // its own kind (VisGroundSurface::Kind) apart from this.
    enum HitKind : int32_t
    {
        kHitStaticGeometry = 4,
        kHitTerrain = 5
    };
    bool detected = false;
    hkvVec3 touchPoint;
    int32_t hitKind = 0;
    const VisGroundSurface* surface = nullptr;
};

class VisBaseEntity_cl;

// One entity a line trace went through: the entity, the distance from the line's start to where the line
// enters the entity's trace box, and that point.
struct VisTraceHit
{
    VisBaseEntity_cl* entity = nullptr;
    float distance = 0.0f;
    hkvVec3 touchPoint;
};

class VisCollisionToolkit_cl
{
public:
    static VisCollisionToolkit_cl& GetInstance();

    // The first surface the line from `start` to `end` meets (the one nearest `start`); true when the line is
    // free. Flag 2 asks for ground with a material only; -1 for everything.
    bool TraceLine(const hkvVec3& start, const hkvVec3& end, int32_t flags, VisTraceLineInfo_t& hit) const;

    // Every entity of `entities` whose trace box (VisBaseEntity_cl::GetTraceBoundingBox) the line from `start`
    // to `end` passes through, in the order of `entities`; removed, hidden and box-less entities are skipped.
    // The hits replace the contents of `hits`; returns their number.
    static int32_t TraceLineEntities(const hkvVec3& start, const hkvVec3& end,
                                     const std::vector<VisBaseEntity_cl*>& entities, std::vector<VisTraceHit>& hits);

    void AddSurface(const VisGroundSurface& surface)
    {
        m_surfaces.push_back(surface);
        ++m_surfaceChanges;
    }
    void ClearSurfaces()
    {
        m_surfaces.clear();
        ++m_surfaceChanges;
    }
    // A count of the surfaces added and cleared: a trace along the same line answers the same while it stands.
    uint32_t GetSurfaceChanges() const { return m_surfaceChanges; }

private:
    std::vector<VisGroundSurface> m_surfaces;
    uint32_t m_surfaceChanges = 0;
};
