/*
 * Writes the state of the room and its notice board to the debug log as two lines, when the script
 * action MyRoomState runs. The helpers flatten the pollens, posts and favourites into
 * space-separated lists, which Do places between the brackets of its format texts. It only reads
 * from the two managers.
 */
#include "GameClient/Manager/MyRoomStateAction.h"

#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "Platform/Engine/VModule.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
// Puts a space before each entry but the first: "3:7" and then "5:2" give "3:7 5:2", and an empty
// list stays "".
void AppendRoomEntry(std::string& list, const std::string& entry)
{
    list += (list.empty() ? "" : " ") + entry;
}

std::string RoomPollens(const CMyRoomMgr& rooms)
{
    std::string text;
    for (size_t n = 0; n < rooms.GetPollenCount(); ++n)
    {
        // The entry is dereferenced without a null test, so the index has to stay below
        // GetPollenCount.
        const STPollenInfo& pollen = *rooms.GetPollenAt(n);
        AppendRoomEntry(text, std::to_string(pollen.index) + ":" + std::to_string(pollen.cultivationItem));
    }
    return text;
}

std::string PostWriters(const CMyRoomNoticeManager& board)
{
    std::string text;
    for (const STMyRoomBoardPost& post : board.GetBoardPosts()) AppendRoomEntry(text, std::to_string(post.postValues[0]));
    return text;
}

std::string FavouriteIds(const CMyRoomNoticeManager& board)
{
    std::string text;
    for (const auto& [id, favourite] : board.GetFavorites()) AppendRoomEntry(text, std::to_string(id));
    return text;
}
} // namespace

bool MyRoomStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // The temporary strings behind the c_str() pointers live until the whole call ends, long
    // enough for ShowLog to read them. The count is cast because a variadic call does not convert
    // an argument to the type %d expects.
    log.ShowLog(0, "MyRoomState>> in(%d) mine(%d) owner(%d) index(%d,%d) setting(%d:%s) board(%d,%d) pollens(%s) own(%d)",
                rooms.IsInRoom() ? 1 : 0, rooms.IsMyRoom() ? 1 : 0, rooms.GetOwnerId(), rooms.GetRoomIndexLow(),
                rooms.GetRoomIndexHigh(), rooms.GetSettingSelected(), OS::Utf16ToUtf8(rooms.GetSettingName()).c_str(),
                rooms.GetRecommendCount(), rooms.GetFavoriteCount(), RoomPollens(rooms).c_str(),
                static_cast<int32_t>(rooms.GetMyPollenCount()));
    const CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
    const STMyRoomBoardPost& post = board.GetMyBoardPost();
    log.ShowLog(0, "MyRoomState>> posts(%s) post(%d:%s) favourites(%s) ranking(%d,%d,%d)", PostWriters(board).c_str(),
                post.postValues[0], OS::Utf16ToUtf8(post.postText).c_str(), FavouriteIds(board).c_str(),
                static_cast<int32_t>(board.GetFirstRanking().size()),
                static_cast<int32_t>(board.GetSecondRanking().size()), board.IsRankingLoaded() ? 1 : 0);
    return true;
}

void MyRoomStateAction::Register(VModule& module)
{
    // The lookup first keeps a repeated Register on the same module from adding the action twice.
    if (!module.FindAction("MyRoomState"))
        module.RegisterScriptAction("MyRoomState", "", &MyRoomStateAction::Create);
}
