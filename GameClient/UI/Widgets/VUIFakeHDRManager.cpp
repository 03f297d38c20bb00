/*
 * Gathers the glowing entities and particles of one frame and switches the post-process that draws
 * them on and off. The scene-update callback empties both lists, so they have to be filled again
 * after it in each frame. The world's shutdown callback disables the whole effect.
 */
#include "GameClient/UI/Widgets/VUIFakeHDRManager.h"

#include "GameClient/UI/Widgets/VUIFakeHDRPostProcess.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderableTexture_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

VUIFakeHDRManager::VUIFakeHDRManager()
{
    Vision::Callbacks.OnUpdateSceneBegin += this;
    Vision::Callbacks.OnWorldDeInit += this;
}

VUIFakeHDRManager::~VUIFakeHDRManager()
{
    Vision::Callbacks.OnUpdateSceneBegin -= this;
    Vision::Callbacks.OnWorldDeInit -= this;
    // The post-process holds a plain pointer back to this manager, so it is shut down while the
    // manager still exists.
    if (m_postProcess && m_postProcess->IsInitialized()) m_postProcess->DeInitializePostProcessor();
}

void VUIFakeHDRManager::SetCamera(VisContextCamera_cl* camera)
{
    m_camera = camera;
}

// The post-process reads these, and the camera, only while it is being built; a change made while
// it is enabled shows after the next build.
void VUIFakeHDRManager::SetSource(VisRenderContext_cl* context, VisRenderableTexture_cl* colour,
                                  VisRenderableTexture_cl* depth)
{
    m_sourceContext = context;
    m_sourceColour = colour;
    m_sourceDepth = depth;
}

void VUIFakeHDRManager::Enable()
{
    // Created once and kept through Disable, so its settings survive switching the glow off and
    // on.
    if (!m_postProcess) m_postProcess = new VUIFakeHDRPostProcess(this);
    m_postProcess->InitializePostProcessor();
    m_postProcess->SetContextsEnabled(true);
    m_postProcess->SetActive(true);
}

void VUIFakeHDRManager::Disable()
{
    // Done even without a post-process, because the lists hold plain pointers that do not keep
    // their objects alive.
    ClearFrameLists();
    if (!m_postProcess) return;
    m_postProcess->SetContextsEnabled(false);
    m_postProcess->SetActive(false);
    m_postProcess->DeInitializePostProcessor();
}

void VUIFakeHDRManager::ClearFrameLists()
{
    m_glowEntities.clear();
    m_glowParticles.clear();
}

bool VUIFakeHDRManager::AddGlowEntity(VisBaseEntity_cl* entity)
{
    if (!entity || std::find(m_glowEntities.begin(), m_glowEntities.end(), entity) != m_glowEntities.end())
        return false;
    // An entity without a glowing surface is not listed but still yields true, so the result does
    // not tell whether it glows.
    if (entity->GetMesh() && entity->GetMesh()->UsesShaderEffect(kGlowEffectName)) m_glowEntities.push_back(entity);
    return true;
}

void VUIFakeHDRManager::AddParticles(const std::vector<const void*>& particleGroups)
{
    m_glowParticles.insert(m_glowParticles.end(), particleGroups.begin(), particleGroups.end());
}

void VUIFakeHDRManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (data->m_pSender == &Vision::Callbacks.OnUpdateSceneBegin)
    {
        ClearFrameLists();
        return;
    }
    if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit)
    {
        Disable();
        CDebugLog::GetInstance()->ShowLog(1, "VUIFakeHDRManager Object Remove All ( OnWorldDeInit )");
    }
}
