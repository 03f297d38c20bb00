#pragma once
// The world's scene, entered when loading ends. Its lifecycle, dispatch table and handlers come with the play
// scene itself; until then it activates as a game common scene and runs the world manager's frame update.
#include "GameClient/Scene/GameCommonScene.h"

class PlayScene : public GameCommonScene
{
public:
    static constexpr const char* kName = "PlayScene";
    PlayScene() : GameCommonScene(kName, 0) {}

    int32_t ActivateScene() override;
    void DoUpdateScene(float dt) override;
};
