/*
 * Puts the global movie manager back to a clean state between tests and turns its records of
 * missing names and registered scripts into plain data.
 */
#include "Platform/UIRuntime/Testing.h"

#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformManager.h"

namespace UIRuntime::Testing
{
void Reset()
{
    auto& manager = VScaleformManager::GlobalManager();
    // Unloading comes before ClearPending, because unloaded movies are only set aside and
    // ClearPending is what releases them.
    manager.UnloadAllMovies();
    manager.ClearPending();
    manager.RemoveAllMovieScripts();
    manager.ResetSettings();
    manager.ClearMissingNames();
}

std::vector<std::string> MissingDescribedNames()
{
    std::vector<std::string> lines;
    for (const auto& missing : VScaleformManager::GlobalManager().GetMissingNames())
    {
        // Repeated calls give repeated lines, since the manager keeps each report.
        if (!missing.described) continue;
        lines.push_back(missing.movie + ": " +
                        (missing.clip.empty() ? "calls " + missing.name : missing.clip + "." + missing.name + "()"));
    }
    return lines;
}

std::vector<RegisteredScript> RegisteredScripts()
{
    const VScaleformManager& manager = VScaleformManager::GlobalManager();
    std::vector<RegisteredScript> scripts;
    for (std::string& path : manager.GetMovieScriptPaths())
    {
        // Never null, as the path is one of the registry's own keys. The lookup must come before
        // the path is moved away below.
        const ScaleformMovieScript* script = manager.FindMovieScript(path);
        scripts.push_back({std::move(path), script->IsDescribed(), script->GetFunctionsAddedToDescription()});
    }
    return scripts;
}
} // namespace UIRuntime::Testing
