// Furnishing with the mouse: the piece in hand follows the mouse over the grid with its cells lit, a right click
// picks a placed piece, the arrange menu turns, moves, confirms or removes the selection, and an interior item
// replaces the room's item of its kind on the server.
#include "GameClient/Manager/CBatchLayer.h"

#include "GameClient/Manager/CBatchCell.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/FurnitureCategory.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Physics/VisCollisionToolkit.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr float kPointerRayLength = 2500.0f;
// Starting value for the nearest-hit search in HoverAlong. It must stay above kPointerRayLength,
// or hits far along the ray would be dropped.
constexpr float kNoHitDistance = 10000000.0f;
constexpr float kAcrossFace = 10.0f;
constexpr int32_t kAllCollisionBits = -1;

enum ArrangeAction : int32_t
{
    kArrangeTurnClockwise = 0,
    kArrangeMoveAgain = 1,
    kArrangeConfirm = 2,
    kArrangeRemove = 3,
    kArrangeTurnCounterClockwise = 4,
};

bool IsWallCategory(int32_t category)
{
    return FurnitureCategory::IsWall(static_cast<uint32_t>(category));
}

bool IsFloorCategory(int32_t category)
{
    return FurnitureCategory::IsFloor(static_cast<uint32_t>(category));
}

// The members go in the order serial, item, rotation, cell, the same order BeginPlaceInterior
// fills by hand.
STMyRoomItemInfo RecordOf(const CBatchObject& object)
{
    return {object.m_serial, static_cast<int32_t>(object.m_itemId), static_cast<uint8_t>(object.m_rotation),
            static_cast<int32_t>(object.m_cellId)};
}
} // namespace

void CBatchLayer::PreviewItem(int64_t serial, uint32_t itemId, int32_t rotation)
{
    BeginPlaceItem(serial, itemId, rotation);
    const tb_Myroom_Furniture* furniture = FurnitureOfItem(itemId);
    // Without this hover the model would wait for the next timed one in Update. Interior items
    // have no place on the grid and skip it.
    if (furniture && IsGridCategory(furniture->category)) UpdateHover();
}

// Every placed item of the category is removed on the server; the new one is added at once when there was none,
// else it waits in the room manager for the removal's reply.
void CBatchLayer::BeginPlaceInterior(int64_t serial, uint32_t itemId, uint32_t category)
{
    CQMSocket& socket = CPacketParser::ClientSocket();
    bool removed = false;
    for (const auto& [placedSerial, object] : m_placedObjects)
    {
        if (!object->m_furniture || object->m_furniture->category != category) continue;
        socket.send_eSUB_CMD_MYROOM_ITEM_DEL(placedSerial);
        removed = true;
    }
    // Rotation and cell are 0 because an interior item covers a surface or opening of the room and
    // stands on no cell.
    const STMyRoomItemInfo record{serial, static_cast<int32_t>(itemId), 0, 0};
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    if (removed)
        rooms.SetPendingFurniture(record);
    else
        socket.send_eSUB_CMD_MYROOM_ITEM_ADD(record);
    rooms.SetPlacing(false);
}

// Gives the world segment from the camera through the mouse pointer. On false, start and end are
// left as they were, so callers must not use them.
bool CBatchLayer::CameraSegment(hkvVec3& start, hkvVec3& end) const
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    hkvVec3 direction;
    // A camera exists only when the context does, so testing the camera alone also guards the
    // context call. The direction comes back already scaled to the ray length, which is why it is
    // simply added to the start.
    if (!camera || !context->GetTraceDirFromScreenPos(static_cast<float>(mouse.GetX()), static_cast<float>(mouse.GetY()),
                                                      direction, kPointerRayLength))
        return false;
    start = camera->GetPosition();
    end = start + direction;
    return true;
}

void CBatchLayer::ForceHighlightsOff()
{
    // Forcing skips the occupancy and player tests. Unforced, a cell that conflicts with a placed
    // piece would turn blocked instead of going back to normal.
    for (int32_t id : m_highlightedCells)
        SetCellState(id, CBatchCell::kNormal, true);
    m_highlightedCells.clear();
}

void CBatchLayer::UpdateHover()
{
    if (!HasPending())
    {
        ForceHighlightsOff();
        return;
    }
    hkvVec3 start;
    hkvVec3 end;
    // When the camera yields no segment, the piece, its anchor cell and the lit cells stay as the
    // last hover left them.
    if (CameraSegment(start, end)) HoverAlong(start, end);
}

// Works in two frames. The segment is turned back by the room yaw so that each face becomes an
// axis-aligned box, while the model and the obstacle trace use world positions. The nearest face
// hit decides which cells are searched, and the lowest of those becomes the anchor cell of the
// piece in hand.
int32_t CBatchLayer::HoverAlong(const hkvVec3& worldStart, const hkvVec3& worldEnd)
{
    CBatchObject& pending = *m_pendingObject;
    const hkvVec3 start = TransformAroundOrigin(worldStart, true);
    const hkvVec3 end = TransformAroundOrigin(worldEnd, true);
    const float c = static_cast<float>(m_cellSize);
    const float h = c * 0.5f;
    const float width = static_cast<float>(m_gridWidth) * c;
    const float depth = static_cast<float>(m_gridDepth) * c;
    const float height = static_cast<float>(m_gridHeight) * c;
    int32_t face = kNoFace;
    hkvVec3 hit;
    float best = kNoHitDistance;
    // Keeps the hit nearest to the segment's start. The comparison is strict, so at a corner where
    // two walls are equally far the lower face number wins.
    auto tryFace = [&](int32_t candidate, const hkvAlignedBBox& box)
    {
        float fraction = 0.0f;
        hkvVec3 point;
        if (!box.getLineSegmentIntersection(start, end, &fraction, &point)) return;
        const float distance = fraction * (end - start).getLength();
        if (distance >= best) return;
        best = distance;
        face = candidate;
        hit = point;
    };
    if (IsFloorCategory(m_activeCategory))
    {
        const hkvVec3& o = m_faceOrigins[0];
        // The box has no thickness and acts as the floor plane, widened by half a cell. With cells
        // of 50 and a width of 10 it runs in x from 25 below the face origin to 525 above it.
        tryFace(0, hkvAlignedBBox(hkvVec3(o.x - h, o.y - h, o.z), hkvVec3(o.x + width + h, o.y + depth + h, o.z)));
    }
    else if (IsWallCategory(m_activeCategory))
    {
        for (int32_t wall = 1; wall <= 4; ++wall)
        {
            const hkvVec3& o = m_faceOrigins[static_cast<size_t>(wall)];
            // Walls 1 and 2 run along x and are flat in y; walls 3 and 4 run along y and are flat
            // in x.
            if (wall <= 2)
                tryFace(wall, hkvAlignedBBox(hkvVec3(o.x - h, o.y, o.z - h),
                                             hkvVec3(o.x + width + h, o.y, o.z + height + h)));
            else
                tryFace(wall, hkvAlignedBBox(hkvVec3(o.x, o.y - h, o.z - h),
                                             hkvVec3(o.x, o.y + depth + h, o.z + height + h)));
        }
    }
    if (pending.HasVisual())
    {
        hkvVec3 target = TransformAroundOrigin(hit, false);
        // With no face hit there is no grid point to use, so the model goes to the first obstacle
        // on the world segment, or to the segment's far end when nothing is in the way.
        if (face == kNoFace)
        {
            VisTraceLineInfo_t obstacle;
            const bool free =
                VisCollisionToolkit_cl::GetInstance().TraceLine(worldStart, worldEnd, kAllCollisionBits, obstacle);
            target = free ? worldEnd : obstacle.touchPoint;
        }
        pending.AlignToFace(face, m_roomYaw);
        pending.SetPosition(target);
        // The tint is cleared first and set again below if the piece is off the grid or one of its
        // cells is refused.
        pending.SetPreviewTint(false);
    }
    if (face == kNoFace)
    {
        ForceHighlightsOff();
        if (pending.HasVisual()) pending.SetPreviewTint(true);
        return face;
    }
    const hkvVec3 half = GetHalfExtents(pending, face);
    const hkvAlignedBBox search(hkvVec3(std::min(hit.x - half.x, hit.x + half.x), std::min(hit.y - half.y, hit.y + half.y),
                                        hit.z - half.z),
                                hkvVec3(std::max(hit.x - half.x, hit.x + half.x), std::max(hit.y - half.y, hit.y + half.y),
                                        hit.z + half.z));
    std::vector<int32_t> collected;
    const int32_t first = face * kFaceCellRange;
    // Ids are sorted and each face owns one block of a million, so face 3 is searched from
    // 3,000,000 up to 3,999,999 without visiting other faces. The collected ids are therefore
    // ascending.
    for (auto cell = m_cells.lower_bound(first); cell != m_cells.end() && cell->first < first + kFaceCellRange; ++cell)
        if (search.contains(cell->second->m_localPosition)) collected.push_back(cell->first);
    if (collected.empty()) return face;
    ForceHighlightsOff();
    // A piece hanging over the grid's edge collects too few cells: a 2 x 1 piece needs 2, and with
    // only 1 found even a free cell is shown blocked. The product is taken in 64 bits so that it
    // cannot overflow.
    const int32_t wanted =
        static_cast<int64_t>(collected.size()) >= static_cast<int64_t>(pending.m_width) * pending.m_depth
            ? CBatchCell::kFree
            : CBatchCell::kBlocked;
    bool refused = false;
    // The loop does not stop at the first refusal, because each cell still needs its own state
    // shown. A cell asked to be free may come back blocked.
    for (int32_t id : collected)
        if (SetCellState(id, wanted, false) == CBatchCell::kBlocked) refused = true;
    m_highlightedCells = std::move(collected);
    // The list is not empty here, and its front is the lowest id, meaning the lowest row and then
    // the lowest column. RotateSelected counts from this same corner.
    pending.m_cellId = static_cast<uint32_t>(m_highlightedCells.front());
    if (refused && pending.HasVisual()) pending.SetPreviewTint(true);
    return face;
}

// Rotations 1 and 3 swap the two sides, and a rotation outside 0 to 3 gives no extent on the
// plane. With cells of 50, a piece 3 wide and 1 deep has halves 75 and 25; at rotation 1 on face 3
// the result is (10, 25, 75).
hkvVec3 CBatchLayer::GetHalfExtents(const CBatchObject& object, int32_t face) const
{
    const float c = static_cast<float>(m_cellSize);
    float a = c * static_cast<float>(object.m_width) * 0.5f;
    float b = c * static_cast<float>(object.m_depth) * 0.5f;
    if (object.m_rotation == 1 || object.m_rotation == 3)
        std::swap(a, b);
    else if (object.m_rotation != 0 && object.m_rotation != 2)
        a = b = 0.0f;
    if (face == 0) return hkvVec3(a, b, kAcrossFace);
    if (face == 1 || face == 2) return hkvVec3(a, kAcrossFace, b);
    return hkvVec3(kAcrossFace, a, b);
}

void CBatchLayer::PickPlacedObject()
{
    hkvVec3 start;
    hkvVec3 end;
    if (!CameraSegment(start, end)) return;
    std::vector<VisTraceHit> hits;
    VisCollisionToolkit_cl::TraceLineEntities(start, end, m_pickEntities, hits);
    // Hits are tried in the order the trace returns them, and the first that is the main entity of
    // a placed piece ends the search. If none matches, the current selection stays.
    for (const VisTraceHit& hit : hits)
        for (const auto& [serial, object] : m_placedObjects)
        {
            if (!object->HasVisual() || object->GetMainEntity() != hit.entity) continue;
            PositionObject(object.get(), kNoOwner);
            SelectObject(object.get());
            return;
        }
}

void CBatchLayer::OnArrangeMenu(int32_t action)
{
    CBatchObject* selected = m_selectedObject;
    if (!selected) return;
    CQMSocket& socket = CPacketParser::ClientSocket();
    switch (action)
    {
    case kArrangeTurnClockwise: RotateSelected(false); break;
    case kArrangeTurnCounterClockwise: RotateSelected(true); break;
    case kArrangeMoveAgain:
    {
        // Deselect releases the edit copy that may be the selection: its values are taken first.
        const int64_t serial = selected->m_serial;
        const uint32_t itemId = selected->m_itemId;
        const int32_t rotation = selected->m_rotation;
        BeginPlaceItem(serial, itemId, rotation);
        Deselect();
        break;
    }
    case kArrangeConfirm:
    {
        // A refused confirm changes nothing: the selection and the grid stay, so the piece can
        // still be turned or moved.
        if (!CanPlace(selected)) return;
        const STMyRoomItemInfo record = RecordOf(*selected);
        // A piece already in the room is updated here and the edit closes at once. A new one is
        // only sent to the server, and the selection and grid stay on after this call.
        if (GetBatchObject(selected->m_serial))
        {
            ApplyItemAdd(record);
            Deselect();
            SetEditVisuals(false);
        }
        else
            socket.send_eSUB_CMD_MYROOM_ITEM_ADD(record);
        break;
    }
    case kArrangeRemove:
        // Removal splits the same way: a placed piece is only requested from the server, while one
        // not yet placed is dropped here and the edit closes.
        if (GetBatchObject(selected->m_serial))
            socket.send_eSUB_CMD_MYROOM_ITEM_DEL(selected->m_serial);
        else
        {
            RemoveItem(selected->m_serial);
            Deselect();
            SetEditVisuals(false);
        }
        break;
    default: break;
    }
}

void CBatchLayer::RotateSelected(bool counterClockwise)
{
    CBatchObject* object = m_selectedObject;
    // Ids from 1,000,000 up are wall cells, which do not turn. The width test also protects the
    // division and remainder by the grid width below.
    if (!object || object->m_cellId >= static_cast<uint32_t>(kFaceCellRange) || m_gridWidth <= 0) return;
    // This call must come before the rotation and cell change, as it still has to work on the old
    // footprint; the closing call uses the new one.
    PositionObject(object, kNoOwner);
    const int32_t oldRotation = object->m_rotation;
    // Adding 3 is a quarter turn back without going negative: 0 becomes 3.
    object->m_rotation = (oldRotation + (counterClockwise ? 3 : 1)) % 4;
    // A square piece covers the same cells after a quarter turn, so its anchor cell stays.
    if (object->m_width != object->m_depth)
    {
        const int32_t m = object->m_width / 2;
        const int32_t o = object->m_depth / 2;
        const int32_t w = m_gridWidth;
        const bool wasTurned = oldRotation == 1 || oldRotation == 3;
        // Finds the centre cell from the old anchor, then steps back by the new halves. On a grid
        // 10 wide, a 3 x 1 piece at cell 24 has its centre at 25; turned, it starts one row up at
        // cell 15. Turning it again gives 24.
        const int32_t centre = static_cast<int32_t>(object->m_cellId) + (wasTurned ? o + w * m : m + w * o);
        const bool turned = object->m_rotation == 1 || object->m_rotation == 3;
        const int32_t columnHalf = turned ? o : m;
        const int32_t rowHalf = turned ? m : o;
        const int32_t columns = turned ? object->m_depth : object->m_width;
        const int32_t rows = turned ? object->m_width : object->m_depth;
        // Near an edge the piece is shifted inward: 3 columns centred on column 9 of 10 would
        // start at 8 and are moved to 7. The inner max keeps the upper bound from falling below 0,
        // which std::clamp does not allow, when the piece is larger than the grid.
        const int32_t column = std::clamp(centre % w - columnHalf, 0, std::max(0, w - columns));
        const int32_t row = std::clamp(centre / w - rowHalf, 0, std::max(0, m_gridDepth - rows));
        object->m_cellId = static_cast<uint32_t>(row * w + column);
    }
    PositionObject(object, object->m_serial);
}
