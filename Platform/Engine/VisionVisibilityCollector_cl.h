#pragma once
// A render context's visibility collector; the stand-in only keeps the context it serves.
#include "Platform/Engine/VRefCounter.h"

class VisRenderContext_cl;

class VisionVisibilityCollector_cl : public VRefCounter
{
public:
    void SetOwnerContext(VisRenderContext_cl* context) { m_owner = context; }
    VisRenderContext_cl* GetOwnerContext() const { return m_owner; }

private:
    VisRenderContext_cl* m_owner = nullptr;
};
