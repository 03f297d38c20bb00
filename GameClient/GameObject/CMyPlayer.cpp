#include "GameClient/GameObject/CMyPlayer.h"

#include "Platform/GamePlugin/CDebugLog.h"

CMyPlayer::CMyPlayer(int32_t objectId, std::string keyString) : m_objectId(objectId), m_keyString(std::move(keyString))
{
}

void CMyPlayer::SetEnableInputProcess(bool enable)
{
    CDebugLog::GetInstance()->ShowLog(1, "CMyPlayer::SetEnableInputProcess bEnable : %s", enable ? "TRUE" : "FALSE");
    if (enable)
        m_inputLockBits &= ~kInputLockDisabled;
    else
        m_inputLockBits |= kInputLockDisabled;
}

void CMyPlayer::OnActivateScene()
{
    ++m_sceneActivations;
    SetEnableInputProcess(true);
}

int32_t CMyPlayer::StartWinPose()
{
    m_playingWinPose = true;
    return 1;
}
