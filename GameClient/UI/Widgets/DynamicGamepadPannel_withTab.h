#pragma once
// The focus driver of a dialog with tabs: its focus functions take the tab the focus is in.
#include "GameClient/UI/Widgets/DynamicGamepadPannel_base.h"

class DynamicGamepadPannel_withTab : public DynamicGamepadPannel_base
{
public:
    DynamicGamepadPannel_withTab(const QuillmarshUIBase_cl& dialog, int32_t tab)
        : DynamicGamepadPannel_base(dialog), m_tab(tab)
    {
    }

    void MoveFocus(int32_t direction) override;
    void StartFocus() override;

private:
    int32_t m_tab;
};
