/*
 * Holds the shared manager pointer and the list of movers, and takes a mover out of both list and
 * engine. The pointer does not own the manager.
 */
#include "Platform/GamePlugin/VObjectManagerBase_cl.h"

#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CMover.h"

#include <algorithm>

namespace
{
VObjectManagerBase_cl* g_instance = nullptr;
} // namespace

VObjectManagerBase_cl::~VObjectManagerBase_cl()
{
    // Destroying a manager that has already been replaced must not clear its successor.
    if (g_instance == this) g_instance = nullptr;
}

VObjectManagerBase_cl* VObjectManagerBase_cl::GetInstance()
{
    return g_instance;
}

void VObjectManagerBase_cl::SetInstance(VObjectManagerBase_cl* instance)
{
    g_instance = instance;
}

bool VObjectManagerBase_cl::RemoveEntity(CMover* mover)
{
    if (!mover) return false;
    mover->DestroyOnce();
    RemoveFromEntityOfAll(mover);
    // Comes last because the engine may release the mover here, so it must not be used afterwards.
    return Vision::Game.RemoveEntity(mover);
}

void VObjectManagerBase_cl::AddToEntityOfAll(CMover* mover)
{
    // Each mover is listed once; the linear search keeps the order of adding.
    if (mover && std::find(m_entityOfAll.begin(), m_entityOfAll.end(), mover) == m_entityOfAll.end())
        m_entityOfAll.push_back(mover);
}

void VObjectManagerBase_cl::RemoveFromEntityOfAll(CMover* mover)
{
    std::erase(m_entityOfAll, mover);
}
