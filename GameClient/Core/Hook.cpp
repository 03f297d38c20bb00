/*
 * Logs an unbound hook's first call, then keeps that object silent.
 */
#include "GameClient/Core/Hook.h"

#include "Platform/GamePlugin/CDebugLog.h"

void HookBase::LogUnboundOnce() const
{
    if (m_logged) return;
    m_logged = true;
    CDebugLog::GetInstance()->ShowLog(1, "%s::%s is not bound", m_owner, m_name);
}
