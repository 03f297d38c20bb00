/*
 * Creates the two resource managers, registers them with the engine's resource system and takes
 * them down again in the reverse sense. The two pointers at namespace scope own the managers,
 * while the resource system is handed raw pointers, so a manager has to be unregistered before it
 * is destroyed.
 */
#include "GameClient/System/ResourceManagers.h"

#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/Action/VAkashicResourceManager.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VisResourceSystem_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <memory>

namespace
{
constexpr VColorRef kViewerColor = VColorRef::FromARGB(0xFF808080);

std::unique_ptr<VActionResourceManager> g_actionResourceManager;
std::unique_ptr<VAkashicResourceManager> g_akashicResourceManager;

template <class Manager>
void CreateAndRegister(std::unique_ptr<Manager>& manager)
{
    manager = std::make_unique<Manager>();
    Vision::ResourceSystem.RegisterResourceManager(manager.get(), kViewerColor);
}

template <class Manager>
void UnregisterAndRelease(std::unique_ptr<Manager>& manager)
{
    // Unregistering comes first because reset destroys the object that the resource system was
    // given.
    Vision::ResourceSystem.UnregisterResourceManager(manager.get());
    manager.reset();
}
} // namespace

void RegisterResourceManagers()
{
    GameWorldManager::GetInstance().Init(&VGamePlugInSceneManager::GetInstance());
    CreateAndRegister(g_actionResourceManager);
    CreateAndRegister(g_akashicResourceManager);
}

void UnregisterResourceManagers()
{
    PurgeParticleEffects();
    // Both managers are created together, so this one pointer answers for the pair. A second call
    // finds it null and only purges the particle effects.
    if (!g_actionResourceManager) return;
    g_actionResourceManager->UnloadAll();
    g_akashicResourceManager->UnloadAll();
    Vision::ResourceSystem.UpdateResourceViewer();
    UnregisterAndRelease(g_actionResourceManager);
    UnregisterAndRelease(g_akashicResourceManager);
}
