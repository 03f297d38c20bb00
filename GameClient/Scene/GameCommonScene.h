#pragma once
// The base of the scenes in which the player's character is in a world (the play scene and the test scene):
// per activation the main script, the sound listener, the input map and the game pad; per frame the input,
// the hover under the cursor and the keyboard history.
#include <cstdint>

#include "GameClient/Scene/AbstractScene.h"
#include "GameClient/System/VObjectPickingTestListener_cl.h"

class GameCommonScene : public AbstractScene
{
public:
    static constexpr int32_t kInputTriggerCount = 100;
    static constexpr int32_t kInputAlternativeCount = 2;

    GameCommonScene(const char* name, int32_t key);

    int32_t ActivateScene() override;
    int32_t DeactivateScene() override;
    void DoUpdateScene(float dt) override;
    virtual void UpdateObjectPicking() {}

    void SetHoveredObject(int32_t kind, int32_t id);
    int32_t GetHoveredId() const { return m_hoveredId; }
    int32_t GetHoveredKind() const { return m_hoveredKind; }
    VObjectPickingTestListener_cl& GetPickingListener() { return m_pickingListener; }

private:
    // Picks under the mouse only while the scene is active.
    VObjectPickingTestListener_cl m_pickingListener;
    int32_t m_hoveredId = -1;
    int32_t m_hoveredKind = 0;
    int32_t m_pressedObjectId = -1;
};
