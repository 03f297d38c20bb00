#include "GameClient/Manager/CMyRoomMgr.h"

#include "Platform/Engine/VisTimer.h"

namespace
{
float EngineNow()
{
    return Vision::GetTimer()->GetTime();
}
} // namespace

CMyRoomMgr& CMyRoomMgr::GetInstance()
{
    static CMyRoomMgr instance;
    return instance;
}

void CMyRoomMgr::Reset()
{
    m_enterDeadline = 0.0f;
}

bool CMyRoomMgr::IsEnterRequestBlocked() const
{
    return m_enterDeadline > EngineNow();
}

void CMyRoomMgr::SetEnterRequestDelay(bool afterSend)
{
    m_enterDeadline = EngineNow() + (afterSend ? kEnterAnswerWaitSeconds : kEnterAgainSeconds);
}
