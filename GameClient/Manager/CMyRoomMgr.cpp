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
    LeaveRoom();
}

void CMyRoomMgr::EnterRoom(int32_t ownerId)
{
    m_inRoom = true;
    m_ownerId = ownerId;
}

void CMyRoomMgr::LeaveRoom()
{
    m_inRoom = false;
    m_ownerId = 0;
    m_favorite = false;
    m_editMode = false;
    m_pollens.clear();
    m_doors.clear();
    m_editing = false;
}

const CMyRoomMgr::PollenRecord* CMyRoomMgr::FindPollen(int32_t number) const
{
    const auto it = m_pollens.find(number);
    return it == m_pollens.end() ? nullptr : &it->second;
}

bool CMyRoomMgr::IsEnterRequestBlocked() const
{
    return m_enterDeadline > EngineNow();
}

void CMyRoomMgr::SetEnterRequestDelay(bool afterSend)
{
    m_enterDeadline = EngineNow() + (afterSend ? kEnterAnswerWaitSeconds : kEnterAgainSeconds);
}

void CMyRoomMgr::SetDoor(int32_t index, const DoorRecord& door)
{
    if (index < 0 || index >= kDoorCount) return;
    m_doors[index] = door;
}

const CMyRoomMgr::DoorRecord* CMyRoomMgr::FindDoor(int32_t index) const
{
    if (!m_inRoom) return nullptr;
    const auto found = m_doors.find(index);
    return found == m_doors.end() ? nullptr : &found->second;
}
