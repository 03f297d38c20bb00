#pragma once
// The in-game panel's answer to the local player's flowerpot: the cultivation window of the current panel.
#include "GameClient/GameObject/Player/IFlowerpotWindow.h"

class FlowerpotWindow : public IFlowerpotWindow
{
public:
    static FlowerpotWindow& GetInstance();

    bool Toggle(PollenOpenArg* pot) override;
};
