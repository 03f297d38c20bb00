#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"

#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

void InfiniteTowerEnterUI_cl::SetOpenUI(bool open)
{
    UIObjectOf::SetOpenUI(open);
    if (!open) return;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (auto* tower = dynamic_cast<InfiniteTowerDialog_cl*>(panel->GetHudWidget(InfiniteTowerDialog_cl::kWidgetIndex)))
        tower->ResetForEntrance();
}
