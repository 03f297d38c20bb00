#pragma once
// The focus driver of a dialog without tabs: its focus functions take no arguments.
#include "GameClient/UI/Widgets/DynamicGamepadPannel_base.h"

class DynamicGamepadPannel_noTab : public DynamicGamepadPannel_base
{
public:
    using DynamicGamepadPannel_base::DynamicGamepadPannel_base;

    void MoveFocus(int32_t direction) override;
    void StartFocus() override;
};
