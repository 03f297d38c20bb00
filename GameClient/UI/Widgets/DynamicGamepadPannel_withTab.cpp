/*
 * Applies the focus functions with the tab number given at construction as their single argument,
 * and drops the call while the root clip is undefined.
 */
#include "GameClient/UI/Widgets/DynamicGamepadPannel_withTab.h"

#include "Platform/UIRuntime/VScaleformValueArg.h"

void DynamicGamepadPannel_withTab::MoveFocus(int32_t direction)
{
    const char* function = FocusFunction(direction);
    if (function && !m_root.IsUndefined()) m_root.Apply(function, VScaleformValueArg{VScaleformValue(m_tab)});
}

void DynamicGamepadPannel_withTab::StartFocus()
{
    if (!m_root.IsUndefined()) m_root.Apply("SetPadStart", VScaleformValueArg{VScaleformValue(m_tab)});
}
