/*
 * Applies the focus functions to the root clip without arguments, and drops the call while that
 * clip is undefined.
 */
#include "GameClient/UI/Widgets/DynamicGamepadPannel_noTab.h"

void DynamicGamepadPannel_noTab::MoveFocus(int32_t direction)
{
    const char* function = FocusFunction(direction);
    if (function && !m_root.IsUndefined()) m_root.Apply(function);
}

void DynamicGamepadPannel_noTab::StartFocus()
{
    if (!m_root.IsUndefined()) m_root.Apply("SetPadStart");
}
