#include "GameClient/GameObject/CMyPlayer.h"

#include "Platform/Engine/VisObject3D_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Sound/VFmodManager.h"

CMyPlayer::CMyPlayer(int32_t objectId, std::string keyString)
    : m_objectId(objectId), m_keyString(std::move(keyString)), m_listenerObject(new VisObject3D_cl())
{
}

// The sound system must not go on listening from a player that has left.
CMyPlayer::~CMyPlayer()
{
    VFmodManager& sound = VFmodManager::GlobalManager();
    if (sound.GetListenerObject() == m_listenerObject.GetPtr()) sound.SetListenerObject(nullptr);
}

void CMyPlayer::ResumeAfterDirecting()
{
    if (!m_pausedByDirecting) return;
    m_pausedByDirecting = 0;
    m_chargingInput = 1;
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
