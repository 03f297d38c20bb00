#pragma once
// The engine's entity for static models drawn with transparency; it keeps whether its depth pass is on and
// the settings a prefab instance gave it.
#include "Platform/Engine/VisBaseEntity_cl.h"

struct VPrefabInstanceInfo;

class VAlphaStaticEntity_cl : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(VAlphaStaticEntity_cl)

public:
    void SetActive_Depth(bool active) { m_depthActive = active; }
    bool IsActive_Depth() const { return m_depthActive; }
    // Takes its settings from the instance record it was created with.
    void SetFrom(const VPrefabInstanceInfo& info);
    bool IsSetFromInstance() const { return m_setFromInstance; }

private:
    bool m_depthActive = false;
    bool m_setFromInstance = false;
};
