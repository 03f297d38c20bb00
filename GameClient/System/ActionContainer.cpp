#include "GameClient/System/ActionContainer.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VModule.h"
#include "Platform/OS/PathResolve.h"

void ActionContainer::Register()
{
    VModule& engine = Vision::GetEngineModule();
    if (!engine.FindAction(kName))
        engine.RegisterScriptAction(kName, kHelp, &ActionContainer::Create);
}

std::unique_ptr<VAction> ActionContainer::Create()
{
    return std::make_unique<ActionContainer>();
}

bool ActionContainer::Do(const VArgList& arguments)
{
    if (arguments.GetCount() > 0 && arguments.IsText(0) && ListModule(arguments.GetText(0)))
        return true;
    return ListAllModules();
}

bool ActionContainer::ListModule(const std::string& name)
{
    VActionManager* manager = Vision::GetActionManager();
    if (!manager)
    {
        Warning("Vision Action Manager not found.");
        return false;
    }
    for (VModule* module : manager->GetModules())
    {
        if (!OS::EqualsIgnoreCase(module->GetName(), name))
            continue;
        Print("Module %s (%s)", module->GetName().c_str(), module->GetDescription().c_str());
        for (const VModule::ActionType& type : module->GetActionTypes())
            Print("  %s", type.name.c_str());
        return true;
    }
    Warning("Module %s not found!", name.c_str());
    return false;
}

bool ActionContainer::ListAllModules()
{
    VActionManager* manager = Vision::GetActionManager();
    if (!manager)
    {
        Warning("Vision action manager not found.");
        return false;
    }
    for (VModule* module : manager->GetModules())
        Print("Module: %s (%s)", module->GetName().c_str(), module->GetDescription().c_str());
    Print("List <modulename> for list of actions in module.");
    return true;
}
