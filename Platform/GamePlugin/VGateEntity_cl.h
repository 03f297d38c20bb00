#pragma once
// The game plug-in's gate entity: a door of the world that opens and closes.
#include "Platform/Engine/VisBaseEntity_cl.h"

class VGateEntity_cl : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(VGateEntity_cl)

public:
    bool IsOpened() const { return m_opened; }
    void SetOpened(bool opened) { m_opened = opened; }

private:
    bool m_opened = false;
};
