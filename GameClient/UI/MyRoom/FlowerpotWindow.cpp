/*
 * Toggles the cultivation dialog for a given flowerpot on whichever in-game panel exists at the
 * call, and returns false when there is none.
 */
#include "GameClient/UI/MyRoom/FlowerpotWindow.h"

#include "GameClient/GameObject/Player/PollenOpenArg.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/CultivationDialog_cl.h"

FlowerpotWindow& FlowerpotWindow::GetInstance()
{
    static FlowerpotWindow window;
    return window;
}

bool FlowerpotWindow::Toggle(PollenOpenArg* pot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->Toggle(CultivationDialog_cl::kDialogType, pot);
}
