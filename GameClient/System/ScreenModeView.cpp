/*
 * Lets the option model close the login scene's option panel and place the chat window without
 * keeping a pointer to either. A window that does not exist at the time of the call is passed
 * over.
 */
#include "GameClient/System/ScreenModeView.h"

#include "GameClient/Scene/LoginScene.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/OutGame/OutGameOption.h"

ScreenModeView& ScreenModeView::GetInstance()
{
    static ScreenModeView view;
    return view;
}

void ScreenModeView::CloseLoginOptionPanel()
{
    // The scene is tested first, so an option panel that is open in another scene stays open.
    if (!SceneManager::GetInstance().IsCurrentScene(LoginScene::kName)) return;
    OutGameOption* panel = FindPanel<OutGameOption>();
    if (panel && panel->GetVisible()) panel->ShowPanel(false);
}

bool ScreenModeView::HasChatWindow() const
{
    return FindDialog<ChattingDialog_cl>() != nullptr;
}

void ScreenModeView::PlaceChatWindow()
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->PlaceWindow(true);
}
