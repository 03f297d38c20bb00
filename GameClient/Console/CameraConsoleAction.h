#pragma once
// The console and script action "Camera": a developer's hand on the main camera. "Camera" or "Camera state"
// logs the camera's mode, eye, look-at point, orientation, follow distance and followed character;
// "Camera behind" swings the follow camera behind the followed character, "Camera film" starts the free
// filming camera, "Camera follow" goes back to following behind the local player, "Camera cinema" logs what a
// cut-scene does to the world around it. Without a main camera, or with an unknown word, it warns and fails.
#include <memory>

#include "Platform/Engine/VAction.h"

class CameraConsoleAction : public VAction
{
public:
    static constexpr const char* kName = "Camera";
    static constexpr const char* kHelp = "Camera [state|behind|film|follow|cinema|view]";

    static std::unique_ptr<VAction> Create();

    bool Do(const VArgList& arguments) override;
};
