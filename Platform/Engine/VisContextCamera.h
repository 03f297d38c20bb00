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

private:
    hkvVec3 m_position;
    hkvMat3 m_rotation;
};
