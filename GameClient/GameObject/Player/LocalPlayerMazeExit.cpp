// The leave prompt's request, taken once, and its open flag, which a second opening leaves as it is; and the
// prompt itself, which asks the local player to leave a finished maze: the screen focuses on the player, input
// waits, and whatever the answer, the leave request goes out and everything returns.
#include "GameClient/GameObject/Player/LocalPlayerMazeExit.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
constexpr uint16_t kMazeExitPopup = 20035;
constexpr int32_t kFocusStart = 1;
constexpr int32_t kFocusEnd = 2;
constexpr float kFocusFade = 1.0f;
constexpr uint8_t kLeaveByPrompt = 1;

void EndFocusing()
{
    VGamePlugInSceneManager::GetInstance().ShowScreenFocusing(kFocusEnd, kFocusFade);
}
} // namespace

bool LocalPlayerMazeExit::TakeRequest()
{
    if (m_requested == 0) return false;
    m_requested = 0;
    return true;
}

bool LocalPlayerMazeExit::Open()
{
    if (m_open) return false;
    m_open = true;
    return true;
}

// Asks whether to leave the finished maze: input waits and the screen focuses on the player until the
// answer, which (whatever it is) sends the leave request. Nothing while the prompt is open.
void LocalPlayerMazeExit::OpenMazeExitPrompt()
{
    if (!Open()) return;
    m_owner.InputLock().SetEnableInputProcess(0);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    scene.ShowScreenFocusing(kFocusStart, kFocusFade);
    scene.AddScreenFocusing(&m_owner, 1.0f, VColorRef(255, 255, 255, 255));
    MessageBoxDialog_cl* box = GetMessageBox();
    const auto answer = [](int32_t)
    {
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->MazeExit().AnswerMazeExitPrompt();
        return true;
    };
    if (box && box->OpenTimedPopup(kMazeExitPopup, answer, nullptr, nullptr, 0, 0.0f, 1)) return;
    // Without its pop-up the prompt could never be answered: the player is given back its input.
    CDebugLog::GetInstance()->ShowLog(0, "CMyPlayer::OpenMazeExitPrompt>> no pop-up %d", kMazeExitPopup);
    Close();
    m_owner.InputLock().SetEnableInputProcess(1);
    EndFocusing();
}

void LocalPlayerMazeExit::AnswerMazeExitPrompt()
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, kLeaveByPrompt);
    Close();
    m_owner.InputLock().SetEnableInputProcess(1);
    EndFocusing();
}
