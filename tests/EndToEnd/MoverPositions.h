#pragma once
// The positions the console command "MoverState" logs ("MoverState>> id(..) pos(x, y, z) ..."), in order, and
// the distance between two of them on the ground.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace Testing
{
struct PlayerPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

inline std::vector<PlayerPoint> MoverPositions(const std::string& console)
{
    std::vector<PlayerPoint> positions;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t start = line.find("MoverState>> id(");
        if (start == std::string::npos) continue;
        unsigned id = 0;
        PlayerPoint p;
        float z = 0.0f;
        if (std::sscanf(line.c_str() + start, "MoverState>> id(%u) pos(%f, %f, %f)", &id, &p.x, &p.y, &z) == 4)
            positions.push_back(p);
    }
    return positions;
}

inline float Distance(const PlayerPoint& a, const PlayerPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace Testing
