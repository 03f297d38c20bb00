// The questions the in-game panel asks before it acts: skipping the tutorial.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/System/SystemMenuDialog_cl.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kPopupSkipTutorial = 18306;
constexpr const char* kSkipTutorialHook = "OnSkipTutorial";

// The scene script decides how the tutorial ends; without the hook the player leaves the maze.
void SkipTutorial(bool episodeFlag)
{
    IVScriptManager* host = Vision::GetScriptManager();
    VSmartPtr<VScriptInstance> scene = host ? host->GetSceneScript() : nullptr;
    if (scene && scene->HasFunction(kSkipTutorialHook))
        scene->ExecuteFunctionArg(kSkipTutorialHook, "bb", {episodeFlag, false});
    else
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 1);
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    panel->ShowTutorialEndButton(false);
    const auto* menu = panel->DialogOfType(SystemMenuDialog_cl::kDialogType);
    if (menu && menu->IsOpen()) panel->Toggle(SystemMenuDialog_cl::kDialogType, nullptr);
}
} // namespace

// The world does not tell its sectors yet, so the first tutorial episode is never told apart: the flag is set.
void InGamePanel_cl::_OnTutorialEndButtonClick(const VOnExternalInterfaceCall&)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const bool episodeFlag = true;
    box->OpenPopup(kPopupSkipTutorial, kPopupSkipTutorial,
                   [episodeFlag](int32_t button)
                   {
                       if (button == 0) SkipTutorial(episodeFlag);
                       return true;
                   });
}
