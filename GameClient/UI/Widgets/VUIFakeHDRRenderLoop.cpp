/*
 * Renders just the glowing entities and particles, in the source's view, into the glow context's
 * texture. Each frame it copies view and depth target from the source, clears the colour and draws
 * what the manager has listed. The shader library is loaded on construction and, if that fails,
 * tried again on each frame, with nothing drawn until it succeeds.
 */
#include "GameClient/UI/Widgets/VUIFakeHDRRenderLoop.h"

#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Widgets/VUIFakeHDRManager.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"
#include "Platform/Engine/VisShaders_cl.h"

namespace
{
// The glow pass of a particle draw.
constexpr uint32_t kGlowParticleFlags = 0x10000u;
} // namespace

VUIFakeHDRRenderLoop::VUIFakeHDRRenderLoop(VUIFakeHDRManager* manager, VisRenderContext_cl* source,
                                           VisRenderContext_cl* glow)
    : m_source(source), m_glow(glow), m_manager(manager)
{
    InitializeTechnique();
}

VUIFakeHDRRenderLoop::~VUIFakeHDRRenderLoop()
{
    // Gives back the reference taken by AddRef in InitializeTechnique.
    if (m_technique) m_technique->Release();
}

bool VUIFakeHDRRenderLoop::InitializeTechnique()
{
    if (m_initialized) return true;
    if (!Vision::Shaders.LoadShaderLibrary(kCellShadingLibrary))
    {
        Vision::Error.FatalError("Could not find required shader library QMCellShading.ShaderLib!");
        return false;
    }
    m_technique = Vision::Shaders.CreateTechnique(VUIFakeHDRManager::kGlowEffectName);
    if (m_technique) m_technique->AddRef();
    m_initialized = true;
    return true;
}

void VUIFakeHDRRenderLoop::OnDoRenderLoop(void*)
{
    if (!InitializeTechnique()) return;
    if (GetRenderLoopLock() == 1 || !m_manager) return;
    if (m_source)
    {
        // Copied every frame, so changes to the source's depth target, field of view or clip
        // planes since the build carry over.
        m_glow->SetDepthStencilTarget(m_source->GetDepthStencilTarget());
        m_glow->SetFOV(m_source->GetFOVX(), m_source->GetFOVY());
        m_glow->SetClipPlanes(m_source->GetNearClip(), m_source->GetFarClip());
    }
    // Clears colour only: the depth buffer is shared with the source, and its contents must
    // survive. Zero colour adds nothing in the composite.
    Vision::RenderLoopHelper.ClearScreen(VisRenderLoopHelper_cl::kClearColour, VColorRef(0, 0, 0, 0));
    // Iterates over a copy, so a change to the manager's list during drawing cannot invalidate the
    // loop.
    const std::vector<VisBaseEntity_cl*> entities = m_manager->GetGlowEntities();
    for (VisBaseEntity_cl* entity : entities)
    {
        if (entity->HasMesh() && entity->GetVisibleBitmask() != 0)
            Vision::RenderLoopHelper.RenderEntityWithSurfaceShaderList_byGlow(entity);
    }
    if (!m_manager->GetGlowParticles().empty())
        Vision::RenderLoopHelper.RenderParticleSystems(&m_manager->GetGlowParticles(), kGlowParticleFlags);
}
