#pragma once
// Turns mouse clicks into picks of interaction objects in the world. A release picks for every button; a press
// picks for the left button only, and only when no other button is down. Picking pauses while the video mode changes.
#include "Platform/Engine/VisCallback.h"

#include <cstdint>

class IPickingHost;
class VTypedObject;

class VObjectPickingTestListener_cl : public IVisCallbackHandler_cl
{
public:
    static constexpr float kPickLength = 10000.0f;

    VObjectPickingTestListener_cl();
    ~VObjectPickingTestListener_cl() override;
    VObjectPickingTestListener_cl(const VObjectPickingTestListener_cl&) = delete;
    VObjectPickingTestListener_cl& operator=(const VObjectPickingTestListener_cl&) = delete;

    void SetHost(IPickingHost* host) { m_pHost = host; }
    IPickingHost* GetHost() const { return m_pHost; }
    // The scene turns picking on when it becomes active and off when it is left.
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    bool PickAtMouse();
    bool PickAt(float x, float y, float length);
    VTypedObject* TakePickedObject();
    // Feeds a mouse press or release (sender: one of the two mouse callbacks) as if the mouse had raised it;
    // the play scene turns game-pad buttons into clicks with it.
    void RaiseMouseButton(VisCallback_cl* sender, int32_t button);

    int32_t GetLastButton() const { return m_iLastButton; }

private:
    void OnButton(int32_t button, bool pressed);

    int32_t m_iLastButton = -1;
    bool m_bEnabled = true;
    VTypedObject* m_pPickedObject = nullptr;
    bool m_bButtonDownSeen = false;
    IPickingHost* m_pHost = nullptr;
};
