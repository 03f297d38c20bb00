#pragma once
// The engine's render-loop helper (Vision::RenderLoopHelper): the current light grid (state) and the drawing
// calls of render loops (effects, recorded in order with the context they were made in, for tests).
#include "Platform/Engine/IVRender2DInterface.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>
#include <string>
#include <vector>

class VisBaseEntity_cl;
class VisRenderContext_cl;
class VLightGrid_cl;

struct VisRenderCall
{
    std::string what;                       // "Clear", "Entity", "GlowEntity", "Particles", "Quad", "Mask"
    const void* object = nullptr;           // the entity, particle list or mask drawn
    VisRenderContext_cl* context = nullptr; // current while drawing
    uint32_t flags = 0;
};

class VisRenderLoopHelper_cl
{
public:
    static constexpr uint32_t kClearColour = 1;
    static constexpr uint32_t kClearDepth = 2;
    static constexpr uint32_t kClearStencil = 4;
    static constexpr uint32_t kClearAll = 7;

    // Holds a reference to the grid; null sets none.
    void SetLightGrid(VLightGrid_cl* grid);
    VLightGrid_cl* GetLightGrid() const { return m_lightGrid; }
    // The six colours an entity drawn next is lit with.
    void TrackLightGridInfo(const void* colours) { m_trackedColours = colours; }
    const void* GetTrackedLightGridInfo() const { return m_trackedColours; }

    void ClearScreen(uint32_t flags, VColorRef colour, float depth = 1.0f, uint32_t stencil = 0);
    void RenderEntityWithSurfaceShaderList(VisBaseEntity_cl* entity);
    void RenderEntityWithSurfaceShaderList_byGlow(VisBaseEntity_cl* entity);
    void RenderParticleSystems(const void* particleGroups, uint32_t flags = 0);
    void RenderScreenQuad(const void* source, uint32_t flags = 0);
    // The 2D renderer of the GUI overlay pass ("Overlay" recorded at the end).
    IVRender2DInterface* BeginOverlayRendering() { return &m_overlay; }
    void EndOverlayRendering() { Record("Overlay", &m_overlay); }
    IVRender2DInterface& GetOverlay() { return m_overlay; }
    void Record(const char* what, const void* object, uint32_t flags = 0);

    const std::vector<VisRenderCall>& GetCalls() const { return m_calls; }
    std::vector<VisRenderCall> TakeCalls();

private:
    VLightGrid_cl* m_lightGrid = nullptr;
    const void* m_trackedColours = nullptr;
    std::vector<VisRenderCall> m_calls;
    IVRender2DInterface m_overlay;
};

namespace Vision
{
extern VisRenderLoopHelper_cl RenderLoopHelper;
}
