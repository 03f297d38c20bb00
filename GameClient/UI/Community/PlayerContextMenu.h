#pragma once
// The right-click menu over another player: its entries, when each is enabled, and what each sends. The menu is
// the in-game panel's context-menu widget, found through the panel.
#include <cstdint>
#include <vector>

struct ContextMenuEntry;
class InGamePanel_cl;

class PlayerContextMenu
{
public:
    // Opens the menu over the player; false for oneself, under the item-process lock, or while an arena match is
    // being entered (a pop-up says so). The panel enters its cursor mode for the menu.
    static bool Open(InGamePanel_cl& panel, uint32_t targetId);
    // Whether a direct trade cannot start now.
    static bool IsTradeBlocked(const InGamePanel_cl& panel);

private:
    static std::vector<ContextMenuEntry> BuildEntries(const InGamePanel_cl& panel, uint32_t targetId, uint32_t ownId);
};
