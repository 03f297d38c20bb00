#pragma once
// Owns every scene, keeps one of them current, runs it once per frame and changes to another scene by name
// after a delay. It also forwards the engine's video notifications to the current scene, drives the current
// UI panel's per-frame hooks, reacts to a change of the desktop size and passes the world loader's progress
// and scene-loaded notifications to the loading scene. Main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisCallback.h"

class SceneInterface;

class SceneManager : public IVisCallbackHandler_cl
{
public:
    static constexpr float kDefaultChangeDelay = 0.5f;

    static SceneManager& GetInstance();
    ~SceneManager() override;

    void Init();
    void Deinit();
    void Update(float dt);
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // Returns the entry's index; an entry of the same name (any case) gets the new scene.
    int32_t AddScene(const char* name, SceneInterface* scene);
    int32_t AddSceneByName(SceneInterface* scene);
    int32_t FindSceneIndex(const char* name) const;
    SceneInterface* GetScene(const char* name) const;
    // Requests a change; false when no scene has the name (nothing changes).
    bool ChangeScene(const char* name);
    bool ChangeSceneEx(const char* name, int32_t argument, float delay);
    // The current scene's name equals `name` exactly.
    bool IsCurrentScene(const char* name) const;
    // The world's play scene is current: kept where the current scene is set (a scene's name never changes),
    // since every character asks for it each frame.
    bool IsPlaySceneCurrent() const { return m_playSceneCurrent; }
    // The named scene is current and has finished its activation (its active flag is set).
    bool IsCurrentSceneActive(const char* name) const;
    // 0, or the result of the step that failed: a deactivation that fails keeps the old scene current, an
    // activation that fails leaves the new scene current; either is posted as an engine warning and logged.
    int32_t TransitScene(SceneInterface* scene);
    // False when no scene has the key or the change failed (the warning and the log line name the step).
    bool TransitSceneByKey(int32_t key);
    void FinishPendingChange();

    SceneInterface* GetCurrentScene() const { return m_currentScene; }
    size_t GetSceneCount() const { return m_scenes.size(); }
    bool IsChangePending() const { return m_changePending; }
    int32_t GetPendingKey() const { return m_pendingKey; }
    int32_t GetPendingArgument() const { return m_pendingArgument; }
    float GetChangeDelay() const { return m_changeDelay; }

private:
    friend class KeptInstance<SceneManager>;
    SceneManager() = default;
    void RegisterScenes();
    void SetCurrentScene(SceneInterface* scene);
    void RegisterCallbacks();
    void DeregisterCallbacks();
    bool RequestChange(const char* name, int32_t argument, float delay);
    void OnBeforeVideoChanged();
    std::vector<VisCallback_cl*> Callbacks() const;

    struct Entry
    {
        VString name;
        std::unique_ptr<SceneInterface> scene;
    };

    std::vector<Entry> m_scenes;
    SceneInterface* m_currentScene = nullptr;
    bool m_playSceneCurrent = false;
    bool m_changePending = false;
    int32_t m_pendingKey = 0;
    int32_t m_pendingArgument = 0;
    int32_t m_desktopWidth = 0;
    int32_t m_desktopHeight = 0;
    bool m_screenModeChangePending = false;
    float m_changeDelay = 0.0f;
};
