#pragma once
// A render context's camera: where the scene is seen from.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

class VisContextCamera_cl : public VRefCounter
{
public:
    const hkvVec3& GetPosition() const { return m_position; }
    void SetPosition(const hkvVec3& position) { m_position = position; }
    const hkvMat3& GetRotationMatrix() const { return m_rotation; }
    void SetRotationMatrix(const hkvMat3& rotation) { m_rotation = rotation; }
    // The viewing axis (the rotation's second column; the identity looks along +y).
    hkvVec3 GetDirection() const { return m_rotation.getColumn(1); }
    // Turns the camera to look along `direction` with +z up; false (unchanged) for a zero or vertical one.
    bool SetDirection(const hkvVec3& direction) { return m_rotation.setLookInDirectionMatrix(direction); }

private:
    hkvVec3 m_position;
    hkvMat3 m_rotation;
};
