#pragma once
// The base of every scene that takes part in the game. It adds the scene's input map, the scene flags with
// the engine-console lock, and the receiving side of the message hub: every scene is attached to the hub for
// its whole life, so every received message is offered to every scene, current or not. The error entry
// handles every error reply of the client in one place (AbstractSceneErrors.cpp).
#include <cstdint>
#include <memory>

#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/System/SceneInterface.h"

class VInputMap;

class AbstractScene : public SceneInterface, public RemoteSnapshotObserver
{
public:
    static constexpr int32_t kFlagSceneLoaded = 0x4;
    static constexpr int32_t kFlagConsoleLock = 0x8;
    // The text that stands for a shut-down or kick-out reason the client has no text of.
    static constexpr uint16_t kUnknownReasonText = 49613;
    // The size of a scene's input map: its triggers, and the alternatives of each.
    static constexpr int32_t kInputTriggerCount = 100;
    static constexpr int32_t kInputAlternativeCount = 2;

    AbstractScene(const char* name, int32_t key);
    ~AbstractScene() override;

    int32_t ActivateScene() override;
    int32_t DeactivateScene() override;
    int32_t QueryScene(int32_t) override { return 2; }
    void DoUpdateScene(float dt) override;
    int32_t RenderScene() override { return 0; }
    virtual int32_t OnDeactivateScene() { return 0; }
    virtual void ConfigureGamePad() {}
    virtual void ProcessGamePadInput() {}
    virtual void ProcessAxisInput(float, float, bool) {}
    virtual void PostPadKey(int32_t, int32_t) {}
    virtual void ProcessGamePadCursor() {}

    void OnPacketError(IRemoteSnapshot& snapshot, uint16_t code) override;
    bool OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command) override;

    VInputMap* GetInputMap() const { return m_inputMap.get(); }
    int32_t GetSceneFlags() const { return m_sceneFlags; }
    void SetSceneFlag(int32_t flag) { m_sceneFlags |= flag; }
    void ClearSceneFlag(int32_t flag) { m_sceneFlags &= ~flag; }
    void SetSceneFlags(int32_t flags) { m_sceneFlags = flags; }
    bool HasSceneFlag(int32_t flag) const { return (m_sceneFlags & flag) != 0; }

protected:
    void SetInputMap(std::unique_ptr<VInputMap> map);
    // The process's working set in MB, for the scenes' activation log lines.
    static double WorkingSetMB();

private:
    std::unique_ptr<VInputMap> m_inputMap;
    int32_t m_sceneFlags = 0;
};
