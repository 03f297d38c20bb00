// The input lock's word and flag: the flag is recomputed from the owners' bits after every change.
#include "GameClient/GameObject/Player/LocalPlayerInputLock.h"

#include "Platform/GamePlugin/CDebugLog.h"

void LocalPlayerInputLock::AddInputLock(uint32_t bits)
{
    m_inputLockBits |= bits;
    m_inputEnabled = (m_inputLockBits & kInputLockOwners) == 0;
}

void LocalPlayerInputLock::RemoveInputLock(uint32_t bits)
{
    m_inputLockBits &= ~bits;
    m_inputEnabled = (m_inputLockBits & kInputLockOwners) == 0;
}

// Any value but 0 enables (lock bit 2 off); the log line says "true" only for 1.
void LocalPlayerInputLock::SetEnableInputProcess(int32_t enable)
{
    CDebugLog::GetInstance()->ShowLog(0, "CMyPlayer::SetEnableInputProcess bEnable : %s",
                                      enable == 1 ? "true" : "false");
    if (enable != 0)
        RemoveInputLock(kInputLockLogic);
    else
        AddInputLock(kInputLockLogic);
}
