#pragma once
// The my-room HUD of the game container: the furniture arrangement marker at a screen point, the room's HUD by
// mode, the HUD with every open dialog but the cube inventory closed, and whether the room's set-up window and
// its menu are up (the gamepad's panel list asks). They are functions of the in-game panel's movie; one lives in
// the panel, which finds it for the room's manager and its placement layer (InGamePanel_cl::RoomHud).
#include <cstdint>

class InGamePanel_cl;

class MyRoomHud
{
public:
    explicit MyRoomHud(InGamePanel_cl& panel) : m_panel(panel) {}
    MyRoomHud(const MyRoomHud&) = delete;
    MyRoomHud& operator=(const MyRoomHud&) = delete;

    // The arrangement marker beside the piece being furnished ("SetMyroomArrangeVisible"), and its place at a
    // screen point converted to the movie's design stage ("SetMyroomArrangePosition").
    void SetArrangeVisible(bool visible) const;
    void SetArrangePosition(float x, float y) const;
    // The room's HUD of a mode ("ShowMyRoomHudUI" with the mode and the flag).
    void ShowHudUI(int32_t mode, bool flag) const;
    // The room's HUD of a mode; `closeDialogs` also closes every open dialog but the cube inventory.
    void ShowHud(int32_t mode, bool closeDialogs);

    bool IsSetupMode() const { return m_setupMode; }
    void SetSetupMode(bool on) { m_setupMode = on; }
    bool IsMenuShown() const { return m_menuShown; }
    void SetMenuShown(bool shown) { m_menuShown = shown; }

private:
    InGamePanel_cl& m_panel;
    bool m_setupMode = false;
    bool m_menuShown = false;
};
