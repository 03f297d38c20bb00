#pragma once
// One state of the whole client (login screens, loading screen, world). The scene manager owns every scene,
// keeps one current and runs it once per frame.
#include <cstdint>

#include "Platform/Engine/VString.h"

class SceneInterface
{
public:
    SceneInterface(const char* name, int32_t key) : m_key(key), m_name(name) {}
    virtual ~SceneInterface() = default;
    SceneInterface(const SceneInterface&) = delete;
    SceneInterface& operator=(const SceneInterface&) = delete;

    // What ActivateScene and DeactivateScene answer when the scene cannot do what was asked.
    static constexpr int32_t kSceneFailed = -1;

    // 0 on success, anything else (kSceneFailed) on failure.
    virtual int32_t ActivateScene() = 0;
    virtual int32_t DeactivateScene() = 0;
    virtual int32_t QueryScene(int32_t query) = 0;
    virtual int32_t OnVideoChanged() { return 1; }
    virtual int32_t OnBeforeVideoChanged() { return 1; }
    virtual void DoUpdateScene(float dt) = 0;
    virtual int32_t RenderScene() = 0;

    int32_t GetKey() const { return m_key; }
    void SetKey(int32_t key) { m_key = key; }
    const VString& GetName() const { return m_name; }
    bool WasEntered() const { return m_entered; }
    void SetEntered() { m_entered = true; }
    bool IsActive() const { return m_active; }
    int32_t GetArgument() const { return m_argument; }
    void SetArgument(int32_t argument) { m_argument = argument; }

protected:
    void SetActive(bool active) { m_active = active; }

private:
    int32_t m_key = 0;
    VString m_name;
    bool m_entered = false;
    bool m_active = false;
    int32_t m_argument = 0;
};

// Current between the manager's start and the first scene change, so the frame never meets a missing scene.
class NullScene : public SceneInterface
{
public:
    NullScene() : SceneInterface("NullScene", 0) {}
    int32_t ActivateScene() override { return 0; }
    int32_t DeactivateScene() override { return 0; }
    int32_t QueryScene(int32_t) override { return 2; }
    int32_t OnVideoChanged() override { return 0; }
    int32_t OnBeforeVideoChanged() override { return 0; }
    void DoUpdateScene(float) override {}
    int32_t RenderScene() override { return 0; }
};
