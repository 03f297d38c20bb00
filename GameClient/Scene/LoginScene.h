#pragma once
// The login screens' scene: entered 0.5 s after start-up. The screens themselves come with the out-game
// screens; until then the scene takes part only as the first observer of the hub, which handles every error
// reply of the client.
#include "GameClient/Scene/AbstractScene.h"

class LoginScene : public AbstractScene
{
public:
    static constexpr const char* kName = "LoginScene";
    LoginScene() : AbstractScene(kName, 0) {}
};
