#pragma once
// The console action "list": lists the registered engine modules, or the actions of one module.
#include "Platform/Engine/VAction.h"

#include <memory>

class ActionContainer : public VAction
{
public:
    static constexpr const char* kName = "list";
    static constexpr const char* kHelp = "[<modulename>]";

    // Adds the action to the engine's own module; done once, before start-up.
    static void Register();
    static std::unique_ptr<VAction> Create();

    bool Do(const VArgList& arguments) override;

private:
    // False when the module could not be listed, so that all modules are listed instead.
    bool ListModule(const std::string& name);
    bool ListAllModules();
};
