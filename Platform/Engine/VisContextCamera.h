#pragma once
// A render context's camera: where the scene is seen from.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

class VisContextCamera_cl : public VRefCounter
{
public:
    VisContextCamera_cl() { ++s_turns; }
    VisContextCamera_cl(const VisContextCamera_cl& other)
        : VRefCounter(other), m_position(other.m_position), m_rotation(other.m_rotation)
    {
        ++s_turns;
    }
    VisContextCamera_cl& operator=(const VisContextCamera_cl& other)
    {
        m_position = other.m_position;
        SetRotationMatrix(other.m_rotation);
        return *this;
    }

    const hkvVec3& GetPosition() const { return m_position; }
    void SetPosition(const hkvVec3& position) { m_position = position; }
    const hkvMat3& GetRotationMatrix() const { return m_rotation; }
    void SetRotationMatrix(const hkvMat3& rotation)
    {
        if (!(rotation == m_rotation)) ++s_turns;
        m_rotation = rotation;
    }
    // The viewing axis (the rotation's second column; the identity looks along +y).
    hkvVec3 GetDirection() const { return m_rotation.getColumn(1); }
    // Turns the camera to look along `direction` with +z up; false (unchanged) for a zero or vertical one.
    bool SetDirection(const hkvVec3& direction)
    {
        const hkvMat3 before = m_rotation;
        const bool turned = m_rotation.setLookInDirectionMatrix(direction);
        if (!(before == m_rotation)) ++s_turns;
        return turned;
    }
    // A count of the turns of every camera (and of the cameras made, each with its own rotation): what follows a
    // camera's rotation need not look at it again while the count and the camera stay the same.
    static uint32_t GetTurnCount() { return s_turns; }

private:
    hkvVec3 m_position;
    hkvMat3 m_rotation;
    static inline uint32_t s_turns = 0;
};
