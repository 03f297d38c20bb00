/*
 * Loads a navigation mesh of level rectangles from a text file and answers path and height queries
 * on it. ComputePath finds the areas under both ends, has FindAreaChain search for a chain of
 * touching areas between them, and puts a point on each border crossed. Loading replaces the areas
 * of the shared instance, and the queries read whatever was loaded last.
 */
#include "Platform/Physics/vHavokAiModule.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <sstream>

namespace
{
bool Touch(const vHavokAiModule::NavArea& a, const vHavokAiModule::NavArea& b)
{
    // The comparisons include equality, so areas that share just an edge or a corner touch: one
    // ending at x 10 and one starting at x 10 are neighbours.
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// The middle of the region two touching areas share, at the height of the second.
hkvVec3 BorderMiddle(const vHavokAiModule::NavArea& a, const vHavokAiModule::NavArea& b)
{
    // With x ranges 0 to 10 and 8 to 20 the shared part is 8 to 10, and its middle 9.
    const float x = (std::max(a.minX, b.minX) + std::min(a.maxX, b.maxX)) * 0.5f;
    const float y = (std::max(a.minY, b.minY) + std::min(a.maxY, b.maxY)) * 0.5f;
    return hkvVec3(x, y, b.height);
}
} // namespace

vHavokAiModule& vHavokAiModule::GetInstance()
{
    static vHavokAiModule instance;
    return instance;
}

bool vHavokAiModule::LoadNavMeshDeprecated(const char* path, void*)
{
    const std::string file = path ? path : "";
    vHavokAiModule& module = GetInstance();
    // Recorded before the file is tried, so failed requests are in the list too; a null path
    // enters as an empty text.
    module.m_requested.push_back(file);
    std::string text;
    if (Vision::File.Exists(file) && Vision::File.ReadText(file, text))
    {
        module.ReadNavMesh(text, file);
        return true;
    }
    // The areas of an earlier load stay in use after a failure.
    CDebugLog::GetInstance()->ShowLog(0, "LoadNavMeshDeprecated>> Missing navigation mesh(%s)", file.c_str());
    return false;
}

void vHavokAiModule::ReadNavMesh(const std::string& text, const std::string& file)
{
    m_areas.clear();
    std::istringstream lines(text);
    int32_t lineNumber = 0;
    for (std::string line; std::getline(lines, line);)
    {
        ++lineNumber;
        std::istringstream words(line);
        std::string word;
        // Blank lines and # lines are skipped but still counted, so the number in the log matches
        // the file.
        if (!(words >> word) || word[0] == '#') continue;
        NavArea area;
        // A good line reads like "area 0 0 10 5 2": least x and y, greatest x and y, height. A bad
        // one is logged and dropped, and reading goes on.
        if (word != "area" || !(words >> area.minX >> area.minY >> area.maxX >> area.maxY >> area.height) ||
            area.minX > area.maxX || area.minY > area.maxY)
        {
            CDebugLog::GetInstance()->ShowLog(0, "LoadNavMeshDeprecated>> Bad line %d of %s", lineNumber,
                                              file.c_str());
            continue;
        }
        m_areas.push_back(area);
    }
}

int32_t vHavokAiModule::FindArea(const hkvVec3& point) const
{
    // The height of the point plays no part; where areas overlap, the one listed first in the file
    // wins.
    for (size_t i = 0; i < m_areas.size(); ++i)
        if (m_areas[i].Contains(point.x, point.y)) return static_cast<int32_t>(i);
    return -1;
}

// Breadth-first search, so the chain has the fewest areas possible, whatever their size. Both
// indexes must be valid, as ComputePath checks beforehand; equal ones give a chain of one.
std::vector<int32_t> vHavokAiModule::FindAreaChain(int32_t from, int32_t to) const
{
    std::vector<int32_t> previous(m_areas.size(), -1);
    std::vector<bool> seen(m_areas.size(), false);
    std::queue<int32_t> open;
    open.push(from);
    seen[static_cast<size_t>(from)] = true;
    while (!open.empty())
    {
        const int32_t area = open.front();
        open.pop();
        if (area == to) break;
        for (size_t next = 0; next < m_areas.size(); ++next)
            if (!seen[next] && Touch(m_areas[static_cast<size_t>(area)], m_areas[next]))
            {
                // Marked when queued, not when taken out, so no area enters the queue twice.
                seen[next] = true;
                previous[next] = area;
                open.push(static_cast<int32_t>(next));
            }
    }
    if (!seen[static_cast<size_t>(to)]) return {};
    std::vector<int32_t> chain;
    // Walks back from the goal; the start area kept -1 as its predecessor, which ends the loop.
    for (int32_t area = to; area != -1; area = previous[static_cast<size_t>(area)]) chain.push_back(area);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

int32_t vHavokAiModule::ComputePath(const hkvVec3& start, const hkvVec3& end, float, int32_t maxPoints,
                                    std::vector<hkvVec3>& points) const
{
    points.clear();
    const int32_t from = FindArea(start);
    const int32_t to = FindArea(end);
    if (from < 0 || to < 0 || maxPoints <= 0) return 0;
    const std::vector<int32_t> chain = FindAreaChain(from, to);
    if (chain.empty()) return 0;
    points.push_back(start);
    for (size_t i = 1; i < chain.size(); ++i)
        points.push_back(BorderMiddle(m_areas[static_cast<size_t>(chain[i - 1])], m_areas[static_cast<size_t>(chain[i])]));
    // The start keeps its own z, while the end takes its area's height. A chain of three areas
    // gives four points: start, two borders, end.
    points.push_back(hkvVec3(end.x, end.y, m_areas[static_cast<size_t>(to)].height));
    // Cuts from the back, so a path that is too long loses its end point first.
    if (points.size() > static_cast<size_t>(maxPoints)) points.resize(static_cast<size_t>(maxPoints));
    return static_cast<int32_t>(points.size());
}

bool vHavokAiModule::GetHeight(hkvVec3& position, float range) const
{
    ++m_heightQueries;
    // Takes the first area in file order within range, not the closest in height: at z 2 with
    // range 5, heights 0 and 3 in that order give 0. Without a match the position stays unchanged.
    for (const NavArea& area : m_areas)
        if (area.Contains(position.x, position.y) && std::fabs(area.height - position.z) <= range)
        {
            position.z = area.height;
            return true;
        }
    return false;
}

void vHavokAiModule::Reset()
{
    m_requested.clear();
    m_areas.clear();
    m_paused = 0;
    m_heightQueries = 0;
}
