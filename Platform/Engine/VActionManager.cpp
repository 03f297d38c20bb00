/*
 * Runs console lines by matching their first word against the actions of the registered modules,
 * and buffers the text those actions print. Modules collect actions through RegisterScriptAction;
 * Execute walks the modules in registration order, creates an action from the first match and
 * hands it the parsed words. Actions print through whichever manager is current, which need not be
 * the one running them.
 */
#include "Platform/Engine/VActionManager.h"

#include "Platform/Engine/VAction.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VModule.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <cstdarg>
#include <utility>

namespace
{
VActionManager& DefaultManager()
{
    static VActionManager manager;
    // The static makes the registration happen once, on first use; the comma expression only
    // supplies a value to initialise it with.
    static const bool registered = (manager.RegisterModule(&Vision::GetEngineModule()), true);
    (void)registered;
    return manager;
}

VActionManager*& CurrentManager()
{
    // Starts at the default manager but can be set to null, so callers test what GetActionManager
    // returns.
    static VActionManager* current = &DefaultManager();
    return current;
}
} // namespace

void VModule::RegisterScriptAction(std::string name, std::string help, ActionFactory create)
{
    m_actions.push_back({std::move(name), std::move(help), create});
}

const VModule::ActionType* VModule::FindAction(const std::string& name) const
{
    const auto found = std::find_if(m_actions.begin(), m_actions.end(),
                                    [&](const ActionType& type) { return OS::EqualsIgnoreCase(type.name, name); });
    return found == m_actions.end() ? nullptr : &*found;
}

void VAction::Print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = OS::FormatV(format, args);
    va_end(args);
    if (VActionManager* manager = Vision::GetActionManager())
        manager->Print(line);
}

void VAction::Warning(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = OS::FormatV(format, args);
    va_end(args);
    // With no manager a warning still reaches the engine's error log, whereas Print drops its
    // line. The text goes through "%s" because, once formatted, it may itself contain percent
    // signs.
    if (VActionManager* manager = Vision::GetActionManager())
        manager->Warning(line);
    else
        Vision::Error.Warning("%s", line.c_str());
}

void VActionManager::RegisterModule(VModule* module)
{
    if (module && std::find(m_modules.begin(), m_modules.end(), module) == m_modules.end())
        m_modules.push_back(module);
}

void VActionManager::UnregisterModule(VModule* module)
{
    std::erase(m_modules, module);
}

bool VActionManager::Execute(std::string_view line)
{
    const size_t space = line.find(' ');
    const std::string name(line.substr(0, space));
    // A line without a space is all name and has no arguments; "give gold 5" splits into "give"
    // and "gold 5".
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    for (VModule* module : m_modules)
    {
        // The first module that knows the name wins, so registration order decides between modules
        // with equal action names.
        if (const VModule::ActionType* type = module->FindAction(name))
            return type->create()->Do(VArgList::Parse(rest));
    }
    Warning("Unknown action: " + name);
    return false;
}

bool VActionManager::HasAction(std::string_view line) const
{
    const std::string name(line.substr(0, line.find(' ')));
    return std::any_of(m_modules.begin(), m_modules.end(),
                       [&](const VModule* module) { return module->FindAction(name) != nullptr; });
}

void VActionManager::Print(std::string_view line)
{
    m_output.emplace_back(line);
}

void VActionManager::Warning(std::string_view line)
{
    m_output.push_back("Warning: " + std::string(line));
}

std::vector<std::string> VActionManager::TakeOutput()
{
    // Leaves m_output empty, so each line is handed out once.
    return std::exchange(m_output, {});
}

namespace Vision
{
VActionManager* GetActionManager()
{
    return CurrentManager();
}

void SetActionManager(VActionManager* manager)
{
    CurrentManager() = manager;
}

VModule& GetEngineModule()
{
    static VModule module("Vision", "", "Vision Engine");
    return module;
}
} // namespace Vision
