#pragma once
// A social item a player has placed in a district for a while, which other players can join: a mover with
// the model and action data of its tb_Social_Item row. It keeps the place and facing it was put at, its
// owner and the radius within which it is used.
#include <cstdint>

#include "GameClient/GameObject/CMoverEx.h"

class CSocialItemObject : public CMoverEx
{
    V_DECLARE_DYNCREATE(CSocialItemObject)

public:
    CSocialItemObject();

    // The model file serves as model and animation file.
    void SetModel(const char* model);
    void SetHome(const hkvVec3& position, float yaw) { m_vHomePos = position, m_fHomeYaw = yaw; }
    const hkvVec3& GetHomePosition() const { return m_vHomePos; }
    float GetHomeYaw() const { return m_fHomeYaw; }

    uint32_t m_uOwnerID = 0;
    float m_fUseRadius = 0.0f;

private:
    hkvVec3 m_vHomePos;
    float m_fHomeYaw = 0.0f;
};
