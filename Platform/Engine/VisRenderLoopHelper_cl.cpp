/*
 * Stores the current light grid and appends a record for each drawing call instead of drawing. The
 * drawing methods differ in the label and object they hand to Record, which adds the context
 * current at that moment. TakeCalls hands over the list and starts a new one.
 */
#include "Platform/Engine/VisRenderLoopHelper_cl.h"

#include "Platform/Engine/VLightGrid_cl.h"
#include "Platform/Engine/VisRenderContext.h"

#include <utility>

namespace Vision
{
VisRenderLoopHelper_cl RenderLoopHelper;
}

void VisRenderLoopHelper_cl::SetLightGrid(VLightGrid_cl* grid)
{
    // The new grid is referenced before the old one is released, so setting the same grid again
    // cannot destroy it in between.
    if (grid) grid->AddRef();
    if (m_lightGrid) m_lightGrid->Release();
    m_lightGrid = grid;
}

// Only the flags are recorded; colour, depth and stencil value are ignored.
void VisRenderLoopHelper_cl::ClearScreen(uint32_t flags, VColorRef, float, uint32_t)
{
    Record("Clear", nullptr, flags);
}

void VisRenderLoopHelper_cl::RenderEntityWithSurfaceShaderList(VisBaseEntity_cl* entity)
{
    Record("Entity", entity);
}

void VisRenderLoopHelper_cl::RenderEntityWithSurfaceShaderList_byGlow(VisBaseEntity_cl* entity)
{
    Record("GlowEntity", entity);
}

void VisRenderLoopHelper_cl::RenderParticleSystems(const void* particleGroups, uint32_t flags)
{
    Record("Particles", particleGroups, flags);
}

void VisRenderLoopHelper_cl::RenderScreenQuad(const void* source, uint32_t flags)
{
    Record("Quad", source, flags);
}

void VisRenderLoopHelper_cl::Record(const char* what, const void* object, uint32_t flags)
{
    // Object and context are stored as plain pointers without a reference, so a record does not
    // keep them alive.
    m_calls.push_back({what, object, VisRenderContext_cl::GetCurrentContext(), flags});
}

std::vector<VisRenderCall> VisRenderLoopHelper_cl::TakeCalls()
{
    return std::exchange(m_calls, {});
}
