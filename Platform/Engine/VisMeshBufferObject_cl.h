#pragma once
// A placed instance of a mesh buffer: where it is drawn, in which contexts (visibility mask), in which render
// order, and the user data its effect reads.
#include "Platform/Engine/VisMeshBuffer_cl.h"
#include "Platform/Engine/VisObject3D_cl.h"

class VisMeshBufferObject_cl : public VisObject3D_cl
{
public:
    explicit VisMeshBufferObject_cl(VisMeshBuffer_cl* buffer) : m_buffer(buffer) {}

    VisMeshBuffer_cl* GetMeshBuffer() const { return m_buffer.GetPtr(); }
    uint32_t GetVisibleBitmask() const { return m_visibleBitmask; }
    void SetVisibleBitmask(uint32_t mask) { m_visibleBitmask = mask; }
    void SetUserData(const void* data) { m_userData = data; }
    const void* GetUserData() const { return m_userData; }
    void SetOrder(uint32_t order) { m_order = order; }
    uint32_t GetOrder() const { return m_order; }

private:
    VSmartPtr<VisMeshBuffer_cl> m_buffer;
    uint32_t m_visibleBitmask = 0xFFFFFFFFu;
    const void* m_userData = nullptr;
    uint32_t m_order = 0;
};
