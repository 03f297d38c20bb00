/*
 * Reads a named path from XML and moves a location and rotation along it by played time. Play
 * loads the points, Advance adds time through SetCurTime, and both Play and SetCurTime place the
 * vehicle through PlaceAtCurrentTime. Set the direction before Play if the ride is to start at the
 * right end.
 */
#include "Platform/GamePlugin/VPublicTransport_cl.h"

#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cmath>
#include <cstring>

namespace
{
std::vector<hkvVec3> ReadPath(const char* file, const char* pathName)
{
    std::vector<hkvVec3> points;
    TiXmlDocument document;
    if (!file || !pathName || !document.LoadFile(file)) return points;
    for (TiXmlElement* path = document.RootElement()->FirstChildElement("Path"); path;
         path = path->NextSiblingElement("Path"))
    {
        const char* name = path->Attribute("name");
        if (!name || std::strcmp(name, pathName) != 0) continue;
        for (TiXmlElement* point = path->FirstChildElement("Point"); point; point = point->NextSiblingElement("Point"))
        {
            hkvVec3 position;
            point->QueryFloatAttribute("x", &position.x);
            point->QueryFloatAttribute("y", &position.y);
            point->QueryFloatAttribute("z", &position.z);
            points.push_back(position);
        }
        // The first path with the name wins, even if it has no points.
        break;
    }
    return points;
}

float SegmentLength(const hkvVec3& a, const hkvVec3& b)
{
    return (b - a).getLength();
}
} // namespace

bool VPublicTransport_cl::Play(const char* file, const char* pathName)
{
    // Replaces the former route even when loading fails. PlaceAtCurrentTime needs at least one
    // point, which m_playing guarantees.
    m_points = ReadPath(file, pathName);
    m_playing = !m_points.empty();
    m_paused = false;
    m_curTime = 0.0f;
    if (!m_playing)
    {
        CDebugLog::GetInstance()->ShowLog(0, "VPublicTransport_cl::Play>> no path %s in %s", pathName ? pathName : "",
                                          file ? file : "");
        return false;
    }
    PlaceAtCurrentTime();
    return true;
}

void VPublicTransport_cl::Stop()
{
    m_playing = false;
    m_paused = false;
}

void VPublicTransport_cl::SetCurTime(float seconds)
{
    m_curTime = seconds > 0.0f ? seconds : 0.0f;
    if (!m_playing) return;
    // Placed before playing ends, so the last step still puts the vehicle at the end of the path.
    // This also works while paused; only Advance heeds the pause.
    PlaceAtCurrentTime();
    if (m_curTime >= m_playTime) m_playing = false;
}

void VPublicTransport_cl::Advance(float seconds)
{
    if (!m_playing || m_paused) return;
    SetCurTime(m_curTime + seconds);
}

// The vehicle stands at the share of the path's length that the played share of the time gives, turned along
// the segment it is on; from the play time on it stands at the end.
void VPublicTransport_cl::PlaceAtCurrentTime()
{
    // Without a positive play time, time zero gives the start and any later time the end.
    const float share = m_playTime > 0.0f ? m_curTime / m_playTime : (m_curTime > 0.0f ? 1.0f : 0.0f);
    std::vector<hkvVec3> route = m_points;
    if (m_reverse) route.assign(m_points.rbegin(), m_points.rend());
    float total = 0.0f;
    for (size_t i = 1; i < route.size(); ++i) total += SegmentLength(route[i - 1], route[i]);
    // With points at x 0, 10 and 40, play time 8 and current time 4, the share is 0.5 and 20 of 40
    // units are to be covered. The first segment uses 10, and the other 10 of the second's 30 give
    // x = 20.
    float left = total * (share < 1.0f ? share : 1.0f);
    m_location = route.front();
    for (size_t i = 1; i < route.size(); ++i)
    {
        const float length = SegmentLength(route[i - 1], route[i]);
        const hkvVec3 along = route[i] - route[i - 1];
        // A segment between equal points has no direction, so the former rotation stays.
        if (length > 0.0f)
            m_rotation = hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, 0.0f, std::atan2(along.y, along.x));
        // The last segment always takes the remainder, as rounding may leave slightly more than
        // its length; the clamp below then stops at its end point. The length check there avoids
        // dividing by zero.
        if (left <= length || i + 1 == route.size())
        {
            m_location = length > 0.0f ? route[i - 1] + along * ((left < length ? left : length) / length) : route[i];
            break;
        }
        left -= length;
    }
}
