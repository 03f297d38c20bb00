/*
 * Finds the logged-in account's id and its own post in the notice store, and passes the board's
 * error lines to the debug log.
 */
#include "GameClient/UI/MyRoom/MyRoomNoticePosts.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace MyRoomNoticePosts
{
uint32_t AccountId()
{
    const CGeneral* general = CGeneral::GetInstance();
    // IsOwn refuses owner 0, so without a CGeneral no post counts as the player's.
    return general ? static_cast<uint32_t>(general->m_iAccountKey) : 0;
}

const STMyRoomBoardPost* OwnPost()
{
    const STMyRoomBoardPost& own = CMyRoomNoticeManager::GetInstance().GetMyBoardPost();
    return IsOwn(own) ? &own : nullptr;
}

void Log(const char* format, int32_t value)
{
    CDebugLog::GetInstance()->ShowLog(0, format, value);
}
} // namespace MyRoomNoticePosts
