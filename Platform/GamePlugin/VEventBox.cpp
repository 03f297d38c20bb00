#include "Platform/GamePlugin/VEventBox.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvMathConstants.h"

#include <algorithm>

V_IMPLEMENT_DYNAMIC(VEventBox, VEventObject, &Vision::GetEngineModule())

void VEventBox::SetPosition(const hkvVec3& position)
{
    const hkvVec3 delta = position - m_position;
    m_position = position;
    if (m_box.isValid()) m_box.set(m_box.m_vMin + delta, m_box.m_vMax + delta);
}

hkvVec3 VEventBox::GetObjDir_Right() const
{
    const hkvMat3 rotation = hkvEulerUtil::ConvertEulerToMat3_Rad(m_rotation.z * hkvMath::kDegreesToRadians,
                                                                  m_rotation.y * hkvMath::kDegreesToRadians,
                                                                  m_rotation.x * hkvMath::kDegreesToRadians);
    return -rotation.getColumn(1);
}

VEventBox::FacePlane VEventBox::GetFacePlane(int32_t face) const
{
    const int32_t axis = std::clamp(face, 0, 5) / 2;
    const bool positive = face % 2 == 1;
    hkvVec3 normal;
    float* component = axis == 0 ? &normal.x : axis == 1 ? &normal.y : &normal.z;
    *component = positive ? 1.0f : -1.0f;
    const hkvVec3& corner = positive ? m_box.m_vMax : m_box.m_vMin;
    const float coordinate = axis == 0 ? corner.x : axis == 1 ? corner.y : corner.z;
    return FacePlane{normal, positive ? -coordinate : coordinate};
}
