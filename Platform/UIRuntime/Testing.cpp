#include "Platform/UIRuntime/Testing.h"

#include "Platform/UIRuntime/VScaleformManager.h"

namespace UIRuntime::Testing
{
void Reset()
{
    auto& manager = VScaleformManager::GlobalManager();
    manager.UnloadAllMovies();
    manager.ClearPending();
    manager.RemoveAllMovieScripts();
    manager.ResetSettings();
}
} // namespace UIRuntime::Testing
