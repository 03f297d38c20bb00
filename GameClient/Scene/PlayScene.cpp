#include "GameClient/Scene/PlayScene.h"

#include "GameClient/System/GameWorldManager.h"

int32_t PlayScene::ActivateScene()
{
    GameCommonScene::ActivateScene();
    GameWorldManager::GetInstance().PlayWorldBGM();
    return 0;
}

void PlayScene::DoUpdateScene(float dt)
{
    GameCommonScene::DoUpdateScene(dt);
    GameWorldManager::GetInstance().Update(dt);
}
