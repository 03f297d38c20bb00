#pragma once
// A play scene that the scene manager holds as its current scene without running its activation: what the
// cameras ask of the current play scene (its key map, its room's furnishing layer) is set by the test.
#include <memory>

#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/Engine/VisInputMap.h"

namespace Testing
{
class CurrentPlayScene : public PlayScene
{
public:
    using AbstractScene::SetInputMap;
    using PlayScene::ApplyMyRoomLayout;
    using GameCommonScene::UpdateScreenFadeInOut;

    // The scene manager starts with its empty scene current; this scene takes that entry's place (the
    // manager owns it) and so becomes current. Deinit ends it.
    static CurrentPlayScene& MakeCurrent()
    {
        SceneManager& scenes = SceneManager::GetInstance();
        scenes.Init();
        auto* scene = new CurrentPlayScene();
        scenes.AddScene("NullScene", scene);
        return *scene;
    }
    static void End() { SceneManager::GetInstance().Deinit(); }
    // The common scene's part of the activation and its end, without the play scene's own.
    void ActivateCommonScene() { GameCommonScene::ActivateScene(); }
    void DeactivateCommonScene() { GameCommonScene::DeactivateScene(); }
};
} // namespace Testing
