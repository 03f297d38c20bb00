/*
 * Keeps one manager pointer per movie type in a fixed table that does not own them; a manager must
 * outlive its entry.
 */
#include "Platform/GamePlugin/IVMovieReceiverManager_cl.h"

namespace
{
IVMovieReceiverManager_cl* g_managers[IVMovieReceiverManager_cl::kTypeCount] = {};
} // namespace

void IVMovieReceiverManager_cl::SetInstance(int32_t type, IVMovieReceiverManager_cl* manager)
{
    if (type >= 0 && type < kTypeCount) g_managers[type] = manager;
}

IVMovieReceiverManager_cl* IVMovieReceiverManager_cl::GetInstance(int32_t type)
{
    return type >= 0 && type < kTypeCount ? g_managers[type] : nullptr;
}
