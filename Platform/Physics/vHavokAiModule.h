#pragma once
// The navigation and physics modules of the application: the navigation mesh and the pause byte of the physics
// simulation. The navigation mesh of the stand-in is a set of walkable areas, level rectangles at a height (a
// text file of ours: `area <min x> <min y> <max x> <max y> <height>` lines); areas that touch or overlap are
// connected. A path runs from the start through the middle of each shared border of the chain of areas that
// links the start's area to the end's (fewest areas first) to the end.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/hkvVec3.h"

class vHavokAiModule
{
public:
    static constexpr int32_t kMaxPathPoints = 15;

    struct NavArea
    {
        float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
        float height = 0.0f;
        bool Contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    };

    static vHavokAiModule& GetInstance();
    // True when the file exists in the data directories; its areas replace the loaded ones.
    static bool LoadNavMeshDeprecated(const char* path, void* settings);
    const std::vector<std::string>& GetRequestedNavMeshes() const { return m_requested; }

    void AddNavArea(const NavArea& area) { m_areas.push_back(area); }
    void ClearNavAreas() { m_areas.clear(); }
    bool HasNavMesh() const { return !m_areas.empty(); }
    // The path's points, at most `maxPoints` (the first is the start); none when either end lies off the mesh,
    // the two are not connected, or no mesh is loaded. The radius is the middleware's and changes nothing here.
    int32_t ComputePath(const hkvVec3& start, const hkvVec3& end, float radius, int32_t maxPoints,
                        std::vector<hkvVec3>& points) const;
    // The height of the mesh under the position within `range` above or below it: true, and the position's
    // height the mesh's, when there is some. Every query is counted.
    bool GetHeight(hkvVec3& position, float range) const;
    // The height queries asked since the module was last reset.
    int64_t GetHeightQueryCount() const { return m_heightQueries; }

    void SetSimulationPaused(bool paused) { m_paused = paused ? 1 : 0; }
    bool IsSimulationPaused() const { return m_paused != 0; }

    void Reset();

private:
    int32_t FindArea(const hkvVec3& point) const;
    // The chain of area indices from one area to another, both included; empty when they are not connected.
    std::vector<int32_t> FindAreaChain(int32_t from, int32_t to) const;
    void ReadNavMesh(const std::string& text, const std::string& file);

    std::vector<std::string> m_requested;
    std::vector<NavArea> m_areas;
    uint8_t m_paused = 0;
    mutable int64_t m_heightQueries = 0;
};
