#pragma once
// The window the local player's flowerpot key opens in the personal room and that its walking away from the pot
// closes: the in-game panel's cultivation window, above the player. Start-up hands the player the program's window
// (LocalPlayerNearby::SetFlowerpotWindow); until then the key opens nothing and nothing closes.
class PollenOpenArg;

class IFlowerpotWindow
{
public:
    virtual ~IFlowerpotWindow() = default;
    // Opens the closed window on the pot, or closes the open one; with no pot, the window as it stands. True when
    // the panel took the request.
    virtual bool Toggle(PollenOpenArg* pot) = 0;
};
