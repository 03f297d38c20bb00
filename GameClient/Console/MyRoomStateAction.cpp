/*
 * Logs the personal room in several lines: first the room manager's values, then the notice
 * board's, and last the placement layer with its pieces, doors and surfaces. The helpers each
 * flatten one collection into a space-separated list through AppendRoomEntry, and an empty
 * collection leaves empty brackets. All sources are taken by const reference or pointer, so the
 * command reads the room without editing it.
 */
#include "GameClient/Console/MyRoomStateAction.h"

#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <string>

namespace
{
// The separator goes in front of each entry but the first, so no space trails: "3:101" and then
// "4:102" give "3:101 4:102".
void AppendRoomEntry(std::string& list, const std::string& entry)
{
    list += (list.empty() ? "" : " ") + entry;
}

// Writes index:item for each pollen, in the order in which the manager numbers them.
std::string RoomPollens(const CMyRoomMgr& rooms)
{
    std::string text;
    for (size_t n = 0; n < rooms.GetPollenCount(); ++n)
    {
        const STPollenInfo& pollen = *rooms.GetPollenAt(n);
        AppendRoomEntry(text, std::to_string(pollen.index) + ":" + std::to_string(pollen.cultivationItem));
    }
    return text;
}

// Only the first value of each post is listed; the text is left out because it could contain
// spaces and blur the list.
std::string PostWriters(const CMyRoomNoticeManager& board)
{
    std::string text;
    for (const STMyRoomBoardPost& post : board.GetBoardPosts()) AppendRoomEntry(text, std::to_string(post.postValues[0]));
    return text;
}

// The favourites are keyed by id and the key alone is printed.
std::string FavouriteIds(const CMyRoomNoticeManager& board)
{
    std::string text;
    for (const auto& [id, favourite] : board.GetFavorites()) AppendRoomEntry(text, std::to_string(id));
    return text;
}
// serial:item@cell/rotation for each piece of a view, in serial order.
std::string PieceList(const CBatchLayer& layer, bool saved)
{
    std::string text;
    for (const int64_t serial : layer.GetPlacedSerials(saved))
    {
        // The saved flag must select the same view here as in GetPlacedSerials, since the piece
        // found is used without a null test. A piece with serial 9001, item 501, cell 12 and
        // rotation 1 is written as "9001:501@12/1".
        const CBatchObject* piece = saved ? layer.FindSavedObject(serial) : layer.GetBatchObject(serial);
        AppendRoomEntry(text, std::to_string(serial) + ":" + std::to_string(piece->m_itemId) + "@" +
                                  std::to_string(piece->m_cellId) + "/" + std::to_string(piece->m_rotation));
    }
    return text;
}

// serial@(x, y, z)/yaw for each placed piece, in serial order.
std::string PiecePlaces(const CBatchLayer& layer)
{
    std::string text;
    // Passing false walks the current view, not the saved one, to match the GetBatchObject lookup
    // below.
    for (const int64_t serial : layer.GetPlacedSerials(false))
    {
        const CBatchObject* piece = layer.GetBatchObject(serial);
        const hkvVec3 at = piece->GetPosition();
        // The cast to long long makes the serial fit %lld on platforms where int64_t is a plain
        // long. The yaw is the x component of the orientation.
        AppendRoomEntry(text, OS::Format("%lld@(%.1f, %.1f, %.1f)/%.1f", static_cast<long long>(serial), at.x, at.y,
                                         at.z, piece->GetOrientation().x));
    }
    return text;
}

// Lists the indices of the open doors only, so doors 0 and 2 open give "0 2" and all closed give
// an empty list.
std::string OpenDoors(const CBatchLayer& layer)
{
    std::string text;
    for (int32_t door = 0; door < CBatchLayer::kDoorCount; ++door)
        if (layer.IsDoorOpen(door)) AppendRoomEntry(text, std::to_string(door));
    return text;
}

// surface:texture for each surface of the room's own mesh ("-" without a texture); "none" without the mesh.
std::string RoomSurfaces()
{
    // The mesh is found by its instance name in the scene, so this text must match the name used
    // there.
    const VisStaticMeshInstance_cl* room = Vision::Game.SearchStaticMeshInstance("MR_Room_IN");
    if (!room) return "none";
    std::string text;
    for (int32_t submesh = 0; submesh < room->GetSubmeshCount(); ++submesh)
    {
        const VisSurface_cl& surface = room->GetSurfaceLook(submesh);
        AppendRoomEntry(text, surface.name + ":" + (surface.baseTexture ? surface.baseTexture->GetFilename() : "-"));
    }
    return text;
}

// Without a layer one line says so and the room and piece lines are left out too, even if the room
// mesh itself is loaded.
void LogLayer(CDebugLog& log, const CMyRoomMgr& rooms)
{
    const CBatchLayer* layer = rooms.GetPlacementLayer();
    if (!layer)
    {
        log.ShowLog(0, "MyRoomState>> layer(none)");
        return;
    }
    // Nothing selected is a normal state and is printed as kNoSerial.
    const CBatchObject* selected = layer->GetSelectedObject();
    // PieceList runs once for each view, so placed and saved can be compared to see what an edit
    // has changed.
    log.ShowLog(0,
                "MyRoomState>> layer(cells %d) edit(%d) input(%d) placed(%s) saved(%s) hand(%lld) selected(%lld) "
                "highlighted(%d) doors(%s)",
                static_cast<int32_t>(layer->GetCellCount()), rooms.GetEditMode(), layer->IsInputEnabled() ? 1 : 0,
                PieceList(*layer, false).c_str(), PieceList(*layer, true).c_str(),
                static_cast<long long>(layer->GetPendingObject().m_serial),
                static_cast<long long>(selected ? selected->m_serial : CBatchObject::kNoSerial),
                static_cast<int32_t>(layer->GetHighlightedCells().size()), OpenDoors(*layer).c_str());
    log.ShowLog(0, "MyRoomState>> room(%s)", RoomSurfaces().c_str());
    log.ShowLog(0, "MyRoomState>> pieces(%s)", PiecePlaces(*layer).c_str());
}
} // namespace

bool MyRoomStateAction::Do(const VArgList& args)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    // This line is written outside a room as well; in(0) then tells how to read the values after
    // it.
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
    // The layer comes last because it may end early, after the lines that do not depend on it.
    LogLayer(log, rooms);
    return true;
}

