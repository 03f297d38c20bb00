#pragma once
// The game plug-in's public-transport route a character rides along: a named path of a path file played
// forwards or backwards over a play time, with where the vehicle is now and how it is turned (its columns:
// forward, side, up), the position and yaw the ride ends at, and a pause. The path file is XML: a root with
// <Path name="..."> elements holding <Point x="" y="" z=""/> in order. The route advances by Advance, which
// the rider's frame calls; the location and rotation can also be set directly.
#include <string>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

class VPublicTransport_cl : public VRefCounter
{
public:
    // Loads the named path of the file and starts it at its first point (the last when reversed); false, with
    // nothing playing, when the file or the path is missing or has no point.
    bool Play(const char* file, const char* pathName);
    void Stop();
    bool IsPlaying() const { return m_playing; }
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool IsPaused() const { return m_paused; }
    void SetReverseDir(bool reverse) { m_reverse = reverse; }
    // Seconds the whole path takes; with 0 or less the first step that moves on ends it.
    void SetPlayTime(float seconds) { m_playTime = seconds; }
    // Seconds already played: the vehicle moves to that point of the path.
    void SetCurTime(float seconds);
    float GetCurTime() const { return m_curTime; }
    // Moves on by the seconds while playing and not paused; at the end the path stops playing.
    void Advance(float seconds);

    void SetFinalPos(const hkvVec3& position) { m_finalPosition = position; }
    void SetFinalYaw(float yaw) { m_finalYaw = yaw; }
    const hkvVec3& GetFinalPos() const { return m_finalPosition; }
    float GetFinalYaw() const { return m_finalYaw; }
    // The first and the last point of the loaded path (the origin without one).
    hkvVec3 GetFirstPosition() const { return m_points.empty() ? hkvVec3() : m_points.front(); }
    hkvVec3 GetEndPosition() const { return m_points.empty() ? hkvVec3() : m_points.back(); }

    void GetCurLocation(hkvVec3& location) const { location = m_location; }
    void GetRotateMatrix(hkvMat3& rotation) const { rotation = m_rotation; }
    void SetCurLocation(const hkvVec3& location) { m_location = location; }
    void SetRotateMatrix(const hkvMat3& rotation) { m_rotation = rotation; }

private:
    void PlaceAtCurrentTime();

    std::vector<hkvVec3> m_points;
    bool m_playing = false;
    bool m_paused = false;
    bool m_reverse = false;
    float m_playTime = 0.0f;
    float m_curTime = 0.0f;
    hkvVec3 m_finalPosition;
    float m_finalYaw = 0.0f;
    hkvVec3 m_location;
    hkvMat3 m_rotation;
};
