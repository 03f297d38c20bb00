// Skipping the tutorial: the question, and what the answer sets off.
#include "GameClient/UI/Help/TutorialEndQuestion.h"

#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/CurrentSectorQuery.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/SystemMenuDialog_cl.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kPopupSkipTutorial = 18306;
constexpr const char* kSkipTutorialHook = "OnSkipTutorial";
// The tutorial's first sector and the episode that finishes it.
constexpr int32_t kFirstTutorialSector = 10001;
constexpr uint32_t kFirstTutorialEpisode = 100009;

// The scene script is told whether the tutorial's episode is behind the player: not while the player is still in
// the first sector with its episode unfinished.
bool TutorialEpisodeFlag()
{
    return GetCurrentSectorForPanel() != kFirstTutorialSector ||
           CQuestMgr::GetInstance().IsCompleteEpisode(kFirstTutorialEpisode) == 1;
}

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

void TutorialEndQuestion::OnTutorialEndButtonClick(InGamePanel_cl&, const VOnExternalInterfaceCall&)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const bool episodeFlag = TutorialEpisodeFlag();
    box->OpenPopup(kPopupSkipTutorial, kPopupSkipTutorial,
                   [episodeFlag](int32_t button)
                   {
                       if (button == 0) SkipTutorial(episodeFlag);
                       return true;
                   });
}
