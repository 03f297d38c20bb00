#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

const MovieCallbackRows<MazeResultDialog_cl> MazeResultDialog_cl::kCallbacks = {
    {"onClickCloseBtn", MovieCallback<MazeResultDialog_cl>::kAnyArgs, &MazeResultDialog_cl::_OnClickCloseBtn},
};

void MazeResultDialog_cl::SetMazeIds(uint16_t gatePortalId, uint16_t mazeId)
{
    m_gatePortalId = gatePortalId;
    m_mazeId = mazeId;
}

void MazeResultDialog_cl::SetResultData(const STMazeRewardInfo* reward, int32_t hours, int32_t minutes,
                                        int32_t seconds, const std::u16string& difficultyName)
{
    if (!reward) return;
    m_reward = *reward;
    m_hours = hours;
    m_minutes = minutes;
    m_seconds = seconds;
    m_difficultyName = difficultyName.substr(0, kDifficultyNameLimit);
    m_purchasePending = false;
}

void MazeResultDialog_cl::CloseMazeResultUI()
{
    if (CObjectMng* objects = CObjectMng::GetInstance(); objects && objects->GetMyPlayer())
        objects->GetMyPlayer()->EndWinPose();
    // The panel closes it, so that its cursor mode goes with it.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
    m_gatePortalId = 0;
    m_mazeId = 0;
    m_hours = m_minutes = m_seconds = 0;
    m_purchasePending = false;
    if (m_closedHandler) m_closedHandler();
}
