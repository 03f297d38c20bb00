/*
 * Passes server option values on to the dialog or HUD widget that shows them. Both paths look up
 * the panel first and then the target in it, and do nothing if either is missing.
 */
#include "GameClient/Scene/ServerOptionWindows.h"

#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

ServerOptionWindows& ServerOptionWindows::GetInstance()
{
    static ServerOptionWindows instance;
    return instance;
}

bool ServerOptionWindows::HasPanel() const
{
    return GetInGamePanel() != nullptr;
}

bool ServerOptionWindows::IsPlaySceneCurrent() const
{
    return SceneManager::GetInstance().IsPlaySceneCurrent();
}

void ServerOptionWindows::EnableDialogContents(int32_t dialogType, int32_t optionId, uint8_t value)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // Any value other than 0 enables, so 2 works like 1.
    if (QuillmarshDialogBase_cl* dialog = panel ? panel->DialogOfType(dialogType) : nullptr)
        dialog->SetEnableContents(optionId, value != 0);
}

void ServerOptionWindows::EnableHudContents(int32_t widgetIndex, int32_t optionId, uint8_t value)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // An index for which the panel returns no widget is skipped silently, so the caller does not
    // learn that the value was not applied.
    if (QuillmarshUIBase_cl* widget = panel ? panel->GetHudWidget(widgetIndex) : nullptr)
        widget->SetEnableContents(optionId, value != 0);
}
