#include "Platform/GamePlugin/VEventBox.h"

#include "Platform/Engine/VActionManager.h"

#include <algorithm>

V_IMPLEMENT_DYNAMIC(VEventBox, VEventObject, &Vision::GetEngineModule())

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
