/*
 * Keeps a fixed table of plug-in objects and one shared record of the names loaded, initialised
 * and marked missing. Loading and initialising are independent: loading only records a name, while
 * initialising sets the plug-in's own flag and appends to the order without asking whether it was
 * loaded. The testing functions at the end make loads fail by name until they are restored.
 */
#include "Platform/Engine/VisPlugin.h"

#include "Platform/Engine/Testing.h"
#include "Platform/OS/PathResolve.h"

#include <algorithm>

namespace
{
struct PluginState
{
    std::vector<std::string> loaded;
    std::vector<std::string> initializationOrder;
    std::vector<std::string> missing;
};

PluginState& Plugins()
{
    static PluginState state;
    return state;
}

IVisPlugin_cl* AllPlugins(size_t index)
{
    // The GetEnginePlugin functions below pass fixed positions in this table, so its order and
    // their indexes must change together.
    static IVisPlugin_cl plugins[] = {IVisPlugin_cl("vHavok"),
                                      IVisPlugin_cl("vHavokAi"),
                                      IVisPlugin_cl("vFmodEnginePlugin"),
                                      IVisPlugin_cl("VisionEnginePlugin"),
                                      IVisPlugin_cl("vScaleformPlugin"),
                                      IVisPlugin_cl("QuillmarshGamePlugin")};
    // The null past the end is what stops the loops that walk the table.
    return index < std::size(plugins) ? &plugins[index] : nullptr;
}
} // namespace

void IVisPlugin_cl::InitEnginePlugin()
{
    // A repeated call must not add the name to the order again.
    if (m_initialized)
        return;
    m_initialized = true;
    Plugins().initializationOrder.push_back(m_name);
}

void IVisPlugin_cl::DeInitEnginePlugin()
{
    m_initialized = false;
}

IVisPlugin_cl* GetEnginePlugin_vHavok() { return AllPlugins(0); }
IVisPlugin_cl* GetEnginePlugin_vHavokAi() { return AllPlugins(1); }
IVisPlugin_cl* GetEnginePlugin_vFmodEnginePlugin() { return AllPlugins(2); }
IVisPlugin_cl* GetEnginePlugin_VisionEnginePlugin() { return AllPlugins(3); }
IVisPlugin_cl* GetEnginePlugin_vScaleformPlugin() { return AllPlugins(4); }
IVisPlugin_cl* GetEnginePlugin_QuillmarshGamePlugin() { return AllPlugins(5); }

bool VisPluginManager_cl::LoadEnginePlugin(const char* name)
{
    for (size_t i = 0; IVisPlugin_cl* plugin = AllPlugins(i); ++i)
    {
        if (!OS::EqualsIgnoreCase(plugin->GetPluginName(), name ? name : ""))
            continue;
        const auto& missing = Plugins().missing;
        // A plug-in marked missing fails to load even if it is already in the loaded list.
        if (std::find(missing.begin(), missing.end(), plugin->GetPluginName()) != missing.end())
            return false;
        // Stores the table's spelling rather than the caller's; a second load succeeds without a
        // second entry.
        if (!IsLoaded(name)) Plugins().loaded.push_back(plugin->GetPluginName());
        return true;
    }
    return false;
}

bool VisPluginManager_cl::IsLoaded(const char* name)
{
    const auto& loaded = Plugins().loaded;
    return std::any_of(loaded.begin(), loaded.end(),
                       [&](const std::string& entry) { return OS::EqualsIgnoreCase(entry, name ? name : ""); });
}

void VisPluginManager_cl::UnloadAllEnginePlugins()
{
    for (size_t i = 0; IVisPlugin_cl* plugin = AllPlugins(i); ++i)
        plugin->DeInitEnginePlugin();
    // The missing list is left alone, so those plug-ins still fail to load after an unload.
    Plugins().loaded.clear();
    Plugins().initializationOrder.clear();
}

std::vector<std::string> VisPluginManager_cl::GetInitializationOrder()
{
    return Plugins().initializationOrder;
}

namespace Vision::Testing
{
void RemoveEnginePlugin(const char* name)
{
    for (size_t i = 0; IVisPlugin_cl* plugin = AllPlugins(i); ++i)
    {
        if (OS::EqualsIgnoreCase(plugin->GetPluginName(), name ? name : ""))
            Plugins().missing.push_back(plugin->GetPluginName());
    }
}

void RestoreEnginePlugins()
{
    Plugins().missing.clear();
}
} // namespace Vision::Testing
