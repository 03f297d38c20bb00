#pragma once
// The in-game panel's context menu: whether a dialog's right-click menu is shown and where, and the right-click
// menu over another player (its entries, when each is enabled, and what each sends). The menu is the panel's
// context-menu widget, found through the panel; one lives in the panel, which finds it for the dialogs
// (InGamePanel_cl::ContextMenu).
#include <cstdint>
#include <vector>

struct ContextMenuEntry;
class InGamePanel_cl;
class VOnExternalInterfaceCall;

class PlayerContextMenu
{
public:
    explicit PlayerContextMenu(InGamePanel_cl& panel) : m_panel(panel) {}
    PlayerContextMenu(const PlayerContextMenu&) = delete;
    PlayerContextMenu& operator=(const PlayerContextMenu&) = delete;

    // Set by a dialog that opened its right-click menu; cleared when the menu closes.
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }
    // The menu's screen origin, for the gamepad's panel list; the container does not report where it placed the
    // menu, so it reads the top left.
    void GetOrigin(float& x, float& y) const;
    // Escape closes a shown menu: true when it took the key.
    bool Escape();
    // The container's movie callback: the menu closed.
    static void OnRightMenuClose(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);

    // Opens the menu over the player; false for oneself, under the item-process lock, or while an arena match is
    // being entered (a pop-up says so). The panel enters its cursor mode for the menu.
    static bool Open(InGamePanel_cl& panel, uint32_t targetId);
    // Whether a direct trade cannot start now.
    static bool IsTradeBlocked(const InGamePanel_cl& panel);

private:
    static std::vector<ContextMenuEntry> BuildEntries(const InGamePanel_cl& panel, uint32_t targetId, uint32_t ownId);
    void Clear();

    InGamePanel_cl& m_panel;
    bool m_shown = false;
    float m_origin[2] = {0.0f, 0.0f};
};
