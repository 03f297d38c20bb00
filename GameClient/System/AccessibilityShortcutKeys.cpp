#include "GameClient/System/AccessibilityShortcutKeys.h"

namespace
{
// Writes a copy of the setting with its shortcut off; a feature that is on keeps its shortcut.
template <class Setting> void WriteShortcutOff(const Setting& saved, bool (*write)(const Setting&))
{
    if (saved.flags & OS::kAccessOn) return;
    Setting off = saved;
    off.flags &= ~(OS::kAccessHotKeyActive | OS::kAccessConfirmHotKey);
    write(off);
}
} // namespace

void AccessibilityShortcutKeys::Save()
{
    OS::GetStickyKeys(m_sticky);
    OS::GetToggleKeys(m_toggle);
    OS::GetFilterKeys(m_filter);
    m_saved = true;
}

void AccessibilityShortcutKeys::AllowAccessibilityShortcutKeys(bool allow)
{
    if (!m_saved) return;
    if (allow)
    {
        OS::SetStickyKeys(m_sticky);
        OS::SetToggleKeys(m_toggle);
        OS::SetFilterKeys(m_filter);
        m_saved = false;
        return;
    }
    WriteShortcutOff(m_sticky, &OS::SetStickyKeys);
    WriteShortcutOff(m_toggle, &OS::SetToggleKeys);
    WriteShortcutOff(m_filter, &OS::SetFilterKeys);
}
