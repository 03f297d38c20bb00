#pragma once
// The accessibility shortcuts (five Shift presses, a held right Shift, a held Num Lock) would open a system
// dialog in the middle of play. While the client runs they are off, unless the user has the feature itself
// on; on the way out the user's settings are written back as they were.
#include "Platform/OS/Desktop.h"

class AccessibilityShortcutKeys
{
public:
    // Reads the user's three settings; call once before turning the shortcuts off.
    void Save();
    // false: turn off the shortcut of every feature that is off; true: write the saved settings back once. Both
    // do nothing without a Save, so a start-up that stopped before it leaves the user's settings alone.
    void AllowAccessibilityShortcutKeys(bool allow);

private:
    OS::StickyKeys m_sticky;
    OS::ToggleKeys m_toggle;
    OS::FilterKeys m_filter;
    bool m_saved = false;
};
