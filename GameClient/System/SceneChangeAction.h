#pragma once
// The console action "scene <name>": a developer changes to a scene by its name (the test scene, which no flow
// of the client enters, among them). The change is the scene manager's usual deferred one.
#include "Platform/Engine/VAction.h"

#include <memory>

class SceneChangeAction : public VAction
{
public:
    static constexpr const char* kName = "scene";
    static constexpr const char* kHelp = "<scenename>";

    // Adds the action to the engine's own module; done once, before start-up.
    static void Register();
    static std::unique_ptr<VAction> Create();

    // False when no scene has the name.
    bool Do(const VArgList& arguments) override;
};
