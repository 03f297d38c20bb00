#pragma once
// The scene between the login screens and the world, and between two worlds. It shows the loading panel,
// starts the target world's load in its first frame, follows the loader's notifications, keeps the spawn
// zone streaming and, once the world is loaded and the panel is ready, reports the end of loading and changes
// to the play scene. Entered with argument 1 or 2 it loads nothing and returns to the login scene.
#include <cstdint>

#include "GameClient/Scene/AbstractScene.h"

class LoadingScene : public AbstractScene
{
public:
    static constexpr const char* kName = "LoadingScene";
    static constexpr float kSpawnZoneWait = 7.0f;
    static constexpr int32_t kProfileActivate = 1051;

    LoadingScene() : AbstractScene(kName, 0) {}

    int32_t ActivateScene() override;
    int32_t DeactivateScene() override;
    void DoUpdateScene(float dt) override;
    bool OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command) override;

    void OnLoadingProgress(float progress);
    void OnWorldLoaded();
    void FinishLoading();

    bool IsWorldLoaded() const { return m_worldLoaded; }
    bool IsFinished() const { return m_finished; }
    float GetProgress() const { return m_progress; }
    bool IsFirstFrameDone() const { return m_firstFrameDone; }
    float GetWaitTime() const { return m_waitTime; }
    // 0 while the loading scene is active, 1 otherwise.
    static int32_t GetWorldReady() { return s_worldReady; }

private:
    bool ReturnsToLogin() const { return GetArgument() == 1 || GetArgument() == 2; }
    void StartWorldLoad();
    void KeepSpawnZoneStreaming();
    void EndLoading();
    void HandModeMazeScoreToPlayScene(IRemoteSnapshot& snapshot);
    void receive_eSUB_CMD_SYSTEM_SUB17(IRemoteSnapshot& snapshot);
    void receive_eSUB_CMD_CHARACTER_KICK_OUT(IRemoteSnapshot& snapshot);
    int32_t CurrentWorldId() const;

    bool m_worldLoaded = false;
    bool m_finished = false;
    float m_progress = 0.0f;
    bool m_firstFrameDone = false;
    float m_waitTime = 0.0f;

    static int32_t s_worldReady;
};
