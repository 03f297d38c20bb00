#pragma once
// The engine's action manager: the registered modules in order, running console lines, and the console's
// output, which tests read back.
#include <string>
#include <string_view>
#include <vector>

class VModule;

class VActionManager
{
public:
    // A module is registered once; registering it again keeps its place.
    void RegisterModule(VModule* module);
    void UnregisterModule(VModule* module);
    const std::vector<VModule*>& GetModules() const { return m_modules; }

    // Runs "name arguments…"; false when no module has the action or the action fails.
    bool Execute(std::string_view line);
    // Whether a module has the action that the line names (its first word).
    bool HasAction(std::string_view line) const;

    void Print(std::string_view line);
    void Warning(std::string_view line);
    // Everything printed or warned since the last call; warnings start with "Warning: ".
    std::vector<std::string> TakeOutput();

private:
    std::vector<VModule*> m_modules;
    std::vector<std::string> m_output;
};

namespace Vision
{
// The process's action manager; null only while a test has taken it away.
VActionManager* GetActionManager();
void SetActionManager(VActionManager* manager);
// The engine's own module "Vision", registered with the action manager from the start.
VModule& GetEngineModule();
} // namespace Vision
