// The system menu's questions and what their confirmation does: the return to the character or the server
// selection, leaving a maze or the tutorial, leaving the personal room, quitting, and the escape request.
#include "GameClient/UI/System/SystemMenuDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Dungeon/BattleArenaResultDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/CurrentSectorQuery.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/ISystemMenuWorld.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The countdown answers with this same value when it runs out, so a confirming branch reached from
// a counting box also runs when the player presses nothing.
constexpr int32_t kConfirmAnswer = 0;
// The leave questions by maze kind; the arena's kind, where an open result window closes instead.
constexpr uint16_t kLeaveSectorPopup = 55050;
constexpr uint16_t kLeaveDuringCutScenePopup = 5318;
constexpr uint16_t kLeaveDungeonPopup = 49010;
constexpr uint16_t kLeaveRaidPopup = 49011;
constexpr uint16_t kLeaveArenaPopup = 29118;
constexpr uint16_t kLeaveTutorialPopup = 18306;
constexpr uint16_t kLeaveMazePopup = 49005;
constexpr uint16_t kEscapeTooSoonPopup = 49009;
constexpr uint8_t kTutorialKind = 1;
constexpr uint8_t kCutSceneKind = 9;
constexpr uint8_t kRaidKind = 7;
constexpr uint8_t kArenaKind = 12;
constexpr uint8_t kDungeonKinds[] = {2, 8, 9};
// The tutorial's first sector and the episode that finishes it.
constexpr int32_t kMenuTutorialSector = 10001;
constexpr uint32_t kMenuTutorialEpisode = 100009;
constexpr const char* kMenuSkipTutorialHook = "OnSkipTutorial";
constexpr uint8_t kToCharacterSelect = 1;
constexpr uint8_t kToServerSelect = 0;

// Handler for boxes that only inform: it does nothing, whichever button comes in.
bool AnswerOnly(int32_t)
{
    return true;
}

void OpenPlainPopup(uint16_t popupId)
{
    // The pop-up id also serves as the box id, as it does for the counting boxes. With no message
    // box the notice is dropped silently.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, &AnswerOnly);
}

// Picks the question by maze kind first and by the tutorial flag last: kind 8 gives 49010, kind 7
// gives 49011, and kind 1 gives 18306 when the menu was opened in the tutorial maze, else 49005.
// The arena's kind is handled by the caller before it gets here.
uint16_t LeavePopupOf(uint8_t kind, bool inTutorial)
{
    for (const uint8_t dungeon : kDungeonKinds)
        if (kind == dungeon) return kLeaveDungeonPopup;
    if (kind == kRaidKind) return kLeaveRaidPopup;
    return inTutorial ? kLeaveTutorialPopup : kLeaveMazePopup;
}

// Without a timer the time reads as 0, which RequestEscape would store as "no request made yet".
float EngineSeconds()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTime() : 0.0f;
}
} // namespace

MessageBoxCallback SystemMenuDialog_cl::MakeChangeServerAnswer(bool toCharacterSelect) const
{
    // The handler captures only the flag and not the menu, so it can run whatever has become of
    // the dialog since the question was put.
    return [toCharacterSelect](int32_t button)
    {
        // The count ends before the button is looked at, so a refusal stops it as well. Otherwise
        // the active flag would stay set after the box was answered.
        EndCountdown();
        if (button != kConfirmAnswer) return true;
        CWeeklyMissionManager::GetInstance().ClearAll();
        BattleArenaMatchState::GetInstance().ResetMatching(true);
        const CObjectMng* objects = CObjectMng::GetInstance();
        // The player's id goes out as -1 when there is no object manager.
        CPacketParser::ClientSocket().send_eSUB_CMD_CHARATER_CHANGE_SERVER(
            objects ? static_cast<int32_t>(objects->GetMyPlayerID()) : -1, 0,
            toCharacterSelect ? kToCharacterSelect : kToServerSelect);
        return true;
    };
}

bool SystemMenuDialog_cl::ReceiveExit(int32_t button)
{
    EndCountdown();
    if (button != kConfirmAnswer) return true;
    CDebugLog::GetInstance()->ShowLog(0, "SystemMenuDialog_cl::ReceiveExit() -> g_spApp->Quit()");
    if (VisionApp_cl* application = Vision::GetApplication()) application->Quit();
    return true;
}

bool SystemMenuDialog_cl::ReceiveLeaveMyRoom(int32_t button)
{
    if (button != kConfirmAnswer) return true;
    // This question is opened without a countdown, so unlike the other handlers there is no count
    // to end here.
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_EXIT_REQ();
    CMyRoomMgr::GetInstance().RefreshMyRoomMenu();
    return true;
}

// The answer holds the menu's type, not the menu: it looks the menu up when the player answers.
MessageBoxCallback SystemMenuDialog_cl::MakeLeaveMazeAnswer(bool skip, bool second)
{
    return [skip, second](int32_t button)
    {
        EndCountdown();
        if (button != kConfirmAnswer) return true;
        InGamePanel_cl* panel = GetInGamePanel();
        IVScriptManager* scripts = Vision::GetScriptManager();
        VSmartPtr<VScriptInstance> scene = scripts ? scripts->GetSceneScript() : nullptr;
        // A scene script that defines the hook takes over the leaving: the menu is toggled shut
        // and the script gets both flags. The exit request goes out only when there is no such
        // script or function.
        if (scene && scene->HasFunction(kMenuSkipTutorialHook))
        {
            if (panel) panel->Toggle(kDialogType, nullptr);
            scene->ExecuteFunctionArg(kMenuSkipTutorialHook, "bb", {skip, second});
        }
        else
            CPacketParser::ClientSocket().send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 1);
        // The tutorial flag is the one stored at the menu's last opening, so it still describes
        // the maze the question was asked in.
        const SystemMenuDialog_cl* menu = panel ? panel->Find<SystemMenuDialog_cl>() : nullptr;
        if (panel && menu && menu->m_inTutorialMaze) panel->ShowTutorialEndButton(false);
        return true;
    };
}

void SystemMenuDialog_cl::OpenLeaveMazeQuestion()
{
    // The checks run from refusals to questions: the sector flag stops every kind but the
    // tutorial, then a running cut scene stops kind 9. Kind 9 is also a dungeon kind, so once the
    // scene is over it gets the ordinary dungeon question 49010.
    const uint8_t kind = WorldResourceHandler::GetInstance().m_mazeKind;
    const ISystemMenuWorld* world = ISystemMenuWorld::Get();
    if (world && world->GetCurrentSectorFlag() && kind != kTutorialKind)
    {
        OpenPlainPopup(kLeaveSectorPopup);
        return;
    }
    if (kind == kCutSceneKind && world && world->IsCutScenePlaying())
    {
        OpenPlainPopup(kLeaveDuringCutScenePopup);
        return;
    }
    // Skip is true in the tutorial unless the player stands in sector 10001 with episode 100009
    // incomplete. In sector 10002 it is true at once; in 10001 only after the episode. For other
    // kinds it is false.
    const bool skip = kind == kTutorialKind && (GetCurrentSectorForPanel() != kMenuTutorialSector ||
                                                CQuestMgr::GetInstance().IsCompleteEpisode(kMenuTutorialEpisode) == 1);
    if (kind == kArenaKind)
    {
        InGamePanel_cl* panel = GetInGamePanel();
        const QuillmarshDialogBase_cl* result = panel ? panel->DialogOfType(BattleArenaResultDialog_cl::kDialogType) : nullptr;
        if (result && result->IsOpen())
        {
            panel->Toggle(BattleArenaResultDialog_cl::kDialogType, nullptr);
            return;
        }
        OpenTimerPopup(kLeaveArenaPopup, MakeLeaveMazeAnswer(skip, false));
        return;
    }
    OpenTimerPopup(LeavePopupOf(kind, m_inTutorialMaze), MakeLeaveMazeAnswer(skip, false));
}

void SystemMenuDialog_cl::RequestEscape()
{
    // An escape is ignored without a word for a player with a social item of a kind other than 0,
    // on a transport, or using a room item.
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player || player->SocialItem().GetKind() != 0 || player->Transport().IsOnTransport() ||
        player->FurnitureUse().GetUsedRoomItemId() != kNoRoomItem)
        return;
    player->StopMoving();
    const float now = EngineSeconds();
    const float last = player->Status().WorldState().GetLastWorldRequestTime();
    // A last time of 0 or less means no request yet and passes at once. With the last request at
    // 100 s, a try at 150 s gets the too-soon notice and one at 165 s passes.
    if (last <= 0.0f || now - last >= kEscapeInterval)
    {
        if (ISystemMenuWorld* world = ISystemMenuWorld::Get()) world->ReleasePlayerInputLock();
        player->ReleaseAttachToAttacker();
        // The time is stored only for a request that goes out, so asking too early does not
        // lengthen the wait.
        player->Status().WorldState().SetLastWorldRequestTime(now);
        CPacketParser::ClientSocket().send_eSUB_CMD_WORLD_SUB51();
        return;
    }
    OpenPlainPopup(kEscapeTooSoonPopup);
}
