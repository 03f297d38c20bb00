#pragma once
// Engine plug-ins: loaded by name, initialised in the order the program asks, unloaded together. The
// plug-ins' own work lives in the other stand-ins; this keeps which are loaded and initialised, in order.
#include <string>
#include <vector>

class IVisPlugin_cl
{
public:
    explicit IVisPlugin_cl(std::string name) : m_name(std::move(name)) {}
    virtual ~IVisPlugin_cl() = default;

    const std::string& GetPluginName() const { return m_name; }
    bool IsInitialized() const { return m_initialized; }
    void InitEnginePlugin();
    void DeInitEnginePlugin();

private:
    std::string m_name;
    bool m_initialized = false;
};

IVisPlugin_cl* GetEnginePlugin_vHavok();
IVisPlugin_cl* GetEnginePlugin_vHavokAi();
IVisPlugin_cl* GetEnginePlugin_vFmodEnginePlugin();
IVisPlugin_cl* GetEnginePlugin_VisionEnginePlugin();
IVisPlugin_cl* GetEnginePlugin_vScaleformPlugin();
IVisPlugin_cl* GetEnginePlugin_QuillmarshGamePlugin();

class VisPluginManager_cl
{
public:
    // Loading a plug-in by name finds one of the plug-ins above; false for any other name.
    static bool LoadEnginePlugin(const char* name);
    static bool IsLoaded(const char* name);
    // De-initialises and forgets every plug-in.
    static void UnloadAllEnginePlugins();
    // The names of the plug-ins initialised so far, in order.
    static std::vector<std::string> GetInitializationOrder();
};
