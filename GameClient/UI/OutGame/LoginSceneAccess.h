#pragma once
// The login scene as the character screens reach it: by name through the scene manager, at every call.
#include <cstdint>

#include "GameClient/Scene/VPanelStep.h"

class LoginScene;

LoginScene* FindLoginScene();
// Whether the login scene exists and its current step is `step`.
bool IsLoginSceneStep(VPanelStep step);
// False when there is no login scene.
bool RequestLoginPanelStep(VPanelStep step, bool effect);
void SetLoginSceneIntroPhase(int32_t phase);
// Tells the login scene's current step panel that a message box was answered; nothing without a login scene.
void NotifyLoginScenePanelOfStep();
