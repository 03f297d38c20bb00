/*
 * Flips one flag shared by all runs and applies it to the movies of the global Scaleform manager.
 */
#include "GameClient/Console/ShowScaleformAction.h"

#include "Platform/UIRuntime/VScaleformManager.h"

namespace
{
// Remembers what this command last set; it is not read back from the manager.
bool g_moviesShown = true;
} // namespace


std::unique_ptr<VAction> ShowScaleformAction::Create()
{
    return std::make_unique<ShowScaleformAction>();
}

bool ShowScaleformAction::Do(const VArgList& arguments)
{
    g_moviesShown = !g_moviesShown;
    VScaleformManager::GlobalManager().SetAllMoviesVisible(g_moviesShown);
    return true;
}
