// How goods stand on the room grid: the cells a piece covers, where it stands and how it is turned, how small
// pieces stack on supporting furniture, and when two pieces conflict.
#include "GameClient/Manager/CBatchLayer.h"

#include "GameClient/Manager/CBatchCell.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/FurnitureCategory.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"

#include <algorithm>
#include <optional>

namespace
{
// Faces 0 to 2 have rows of m_gridWidth cells; from this id on, faces 3 and 4 have rows of
// m_gridDepth cells, as BuildGrid lays them out.
constexpr int32_t kFirstDepthStrideCell = 3 * CBatchLayer::kFaceCellRange;
// Edge flags of a floor piece: the walls it is never pushed toward.
constexpr uint32_t kKeepOffLowX = 8;
// A set bit suppresses the shift in PositionObject that moves a piece at that edge of the grid
// outward by its offset.
constexpr uint32_t kKeepOffHighX = 4;
constexpr uint32_t kKeepOffLowY = 2;
constexpr uint32_t kKeepOffHighY = 1;

// Rotations 1 and 3 swap the width and depth a piece takes on the grid; 0 and 2 keep them.
bool IsQuarterTurned(int32_t rotation)
{
    return rotation == 1 || rotation == 3;
}

// Items that lie under or hang beside furniture of their own surface share its cells.
bool MayShareCells(uint32_t a, uint32_t b)
{
    using namespace FurnitureCategory;
    // Both orders are tested, so callers may pass the two categories either way round. Floor and
    // wall categories do not mix: a wall item gets no exemption against floor furniture.
    return (a == kFloorItem && b == kFloorFurniture) || (a == kFloorFurniture && b == kFloorItem) ||
           (a == kWallItem && b == kWallFurniture) || (a == kWallFurniture && b == kWallItem);
}

// Calls visit (cell, row, column) for every cell of the footprint with the stride.
template <class Visit> void VisitFootprint(const CBatchObject& object, int32_t stride, Visit visit)
{
    const bool turned = IsQuarterTurned(object.m_rotation);
    const int32_t anchor = static_cast<int32_t>(object.m_cellId);
    // i and j count in the piece's own unturned frame, and the turn affects just the cell id. With
    // anchor 10, stride 20, width 3 and depth 2, the unturned piece covers 10, 11, 12, 30, 31, 32;
    // turned it covers 10, 30, 50, 11, 31, 51. Overlaps relies on this to compare i and j with a
    // top area given in the piece's own frame.
    for (int32_t i = 0; i < object.m_depth; ++i)
        for (int32_t j = 0; j < object.m_width; ++j)
            visit(turned ? anchor + j * stride + i : anchor + i * stride + j, i, j);
}
} // namespace

bool CBatchLayer::IsGridCategory(uint32_t category)
{
    return FurnitureCategory::IsFloor(category) || FurnitureCategory::IsWall(category);
}

// Goes from the item to its furniture id and from there to the furniture row. A missing table
// manager, item or row ends in kNoCategory.
uint32_t CBatchLayer::GetItemCategory(uint32_t itemId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    const tb_Myroom_Furniture* furniture = item ? tables->GetMyroomFurniture(item->furnitureId) : nullptr;
    return furniture ? furniture->category : kNoCategory;
}

// The stride is the id distance between two rows of a face, so it must equal the column count that
// BuildGrid passes to BuildFace for that face.
int32_t CBatchLayer::StrideOf(int32_t cellId) const
{
    return cellId < kFirstDepthStrideCell ? m_gridWidth : m_gridDepth;
}

std::vector<int32_t> CBatchLayer::GetFootprint(const CBatchObject& object) const
{
    std::vector<int32_t> cells;
    const int32_t anchor = static_cast<int32_t>(object.m_cellId);
    // The comparison is unsigned, so a negative id stored in m_cellId becomes a huge value and
    // also gives an empty footprint.
    if (object.m_cellId > static_cast<uint32_t>(kLastWallCell)) return cells;
    VisitFootprint(object, StrideOf(anchor), [&cells](int32_t cell, int32_t, int32_t) { cells.push_back(cell); });
    return cells;
}

// Answers the same question as a search in GetFootprint, without building the vector.
bool CBatchLayer::Covers(const CBatchObject& object, int32_t cellId) const
{
    if (object.m_cellId > static_cast<uint32_t>(kLastWallCell)) return false;
    bool covers = false;
    VisitFootprint(object, StrideOf(static_cast<int32_t>(object.m_cellId)),
                   [&covers, cellId](int32_t cell, int32_t, int32_t) { covers = covers || cell == cellId; });
    return covers;
}

// Pass null to start and the last result to go on. The search resumes after the previous serial,
// so results come in rising serial order, and previous must still be alive because its serial is
// read.
CBatchObject* CBatchLayer::FindNextOfCategory(uint32_t category, const CBatchObject* previous) const
{
    auto it = previous ? m_placedObjects.upper_bound(previous->m_serial) : m_placedObjects.begin();
    for (; it != m_placedObjects.end(); ++it)
        if (it->second->m_furniture && it->second->m_furniture->category == category) return it->second.get();
    return nullptr;
}

// Computes the centre of the footprint in the unturned room frame, turns it by the room's yaw, and
// then places the visual. Heights are laid out again at the end because small pieces may have
// gained or lost the support under them.
void CBatchLayer::PositionObject(CBatchObject* object, int64_t owner)
{
    if (!object) return;
    const CBatchCell* anchor = FindCell(static_cast<int32_t>(object->m_cellId));
    if (!anchor || object->m_cellId > static_cast<uint32_t>(kLastWallCell)) return;
    // Ids are grouped by face: 0 is the floor, 1 and 2 are the walls that run along x, 3 and 4
    // those that run along y.
    const int32_t face = static_cast<int32_t>(object->m_cellId) / kFaceCellRange;
    const bool turned = IsQuarterTurned(object->m_rotation);
    const float w = static_cast<float>(turned ? object->m_depth : object->m_width);
    const float d = static_cast<float>(turned ? object->m_width : object->m_depth);
    const float half = static_cast<float>(m_cellSize) * 0.5f;
    hkvVec3 point = anchor->m_localPosition;
    // The anchor is the centre of the first cell, so the middle of the piece lies half a cell
    // further for each additional cell. With cell size 50 and w = 3 the shift is 25 * 2 = 50.
    if (face == 0)
        point.x += half * (w - 1), point.y += half * (d - 1);
    else if (face <= 2)
        point.x += half * (w - 1), point.z += half * (d - 1);
    else
        point.y += half * (w - 1), point.z += half * (d - 1);
    // A floor piece that touches an edge of the grid moves outward by its offset. On a grid 10
    // cells wide, a piece with w = 3 touches the high x edge at column 7. One that spans the full
    // width gets both shifts, which cancel unless a flag blocks one of them.
    if (face == 0 && object->HasVisual() && object->m_furniture)
    {
        const uint32_t edges = object->m_furniture->edgeFlags;
        const float offsetX = turned ? object->m_offsetY : object->m_offsetX;
        const float offsetY = turned ? object->m_offsetX : object->m_offsetY;
        const int32_t column = static_cast<int32_t>(object->m_cellId) % m_gridWidth;
        const int32_t row = static_cast<int32_t>(object->m_cellId) / m_gridWidth;
        if (column == 0 && !(edges & kKeepOffLowX)) point.x -= offsetX;
        if (column == m_gridWidth - static_cast<int32_t>(w) && !(edges & kKeepOffHighX)) point.x += offsetX;
        if (row == 0 && !(edges & kKeepOffLowY)) point.y -= offsetY;
        if (row == m_gridDepth - static_cast<int32_t>(d) && !(edges & kKeepOffHighY)) point.y += offsetY;
    }
    // The edge shifts above are along the grid's own axes, so the turn into the world has to come
    // after them.
    point = TransformAroundOrigin(point, false);
    // Without an owner the visual is not moved; it is released if the pending piece is of another
    // item.
    if (owner == kNoOwner)
    {
        if (HasPending() && m_pendingObject->m_itemId != object->m_itemId && object->HasVisual()) object->Release();
    }
    else if (object->HasVisual())
    {
        object->AlignToFace(face, m_roomYaw);
        object->SetPosition(point);
    }
    RelayoutHeights();
}

// m_occupant holds the result for one category at a time, that of the last object passed in. Code
// that reads it must rebuild it for its own object first. A null object, or one without a
// furniture row, leaves the cells cleared.
void CBatchLayer::RebuildOccupancy(const CBatchObject* object)
{
    for (auto& [id, cell] : m_cells)
        cell->m_occupant = CBatchCell::kNoOccupant;
    if (!object || !object->m_furniture) return;
    const uint32_t category = object->m_furniture->category;
    for (const auto& [serial, placed] : m_placedObjects)
    {
        const tb_Myroom_Furniture* row = placed->m_furniture;
        // Pieces that stand on a support are left out, so a cell under them names the supporting
        // piece and not the small one.
        if (row && row->category == category && row->supportType != FurnitureSupport::kStandsOnSupport) MarkCells(*placed, serial);
    }
}

void CBatchLayer::MarkCells(const CBatchObject& object, int64_t serial)
{
    for (int32_t id : GetFootprint(object))
    {
        CBatchCell* cell = FindCell(id);
        if (!cell) continue;
        // The first mark on a cell stays, so with the serial order of RebuildOccupancy the lowest
        // serial keeps a contested cell. Passing kNoOccupant clears the cells whoever holds them.
        if (serial == CBatchCell::kNoOccupant || cell->m_occupant == CBatchCell::kNoOccupant)
            cell->m_occupant = serial;
    }
}

// Sets the height of a piece that stands on supports; for other pieces the position stays as it
// was, though the occupancy is still rebuilt for their category.
void CBatchLayer::UpdateObjectHeight(CBatchObject* object)
{
    if (!object) return;
    hkvVec3 position = object->GetPosition();
    RebuildOccupancy(object);
    if (const CBatchCell* anchor = FindCell(static_cast<int32_t>(object->m_cellId)))
        position.z = anchor->m_localPosition.z;
    if (!object->m_furniture || object->m_furniture->supportType != FurnitureSupport::kStandsOnSupport) return;
    // Stays empty when no support is found, and then the piece rests at the height of its anchor
    // cell.
    std::optional<float> highest;
    VisitFootprint(*object, m_gridWidth,
                   [&](int32_t id, int32_t, int32_t)
                   {
                       const CBatchCell* cell = FindCell(id);
                       const CBatchObject* below = cell ? GetBatchObject(cell->m_occupant) : nullptr;
                       if (!below || !below->m_furniture || below->m_furniture->supportType != FurnitureSupport::kSupports) return;
                       // Skips a support when a shared cell lies outside its top area, so the
                       // piece is not lifted by furniture it conflicts with.
                       if (Overlaps(object, below) != 0) return;
                       const float top =
                           static_cast<float>(below->m_furniture->topHeight) + cell->m_localPosition.z;
                       // The highest top wins: supports with tops at 40 and 75 put the piece at
                       // 75.
                       highest = std::max(highest.value_or(top), top);
                   });
    if (highest) position.z = *highest;
    object->SetPosition(position);
}

void CBatchLayer::RelayoutHeights()
{
    // Ids below kFaceCellRange are floor cells; wall pieces keep their height. The pending piece,
    // or else the selected one, comes last, so the occupancy left behind is that of its category.
    for (auto& [serial, object] : m_placedObjects)
        if (object->m_cellId < static_cast<uint32_t>(kFaceCellRange)) UpdateObjectHeight(object.get());
    if (HasPending())
        UpdateObjectHeight(m_pendingObject.get());
    else if (m_selectedObject)
        UpdateObjectHeight(m_selectedObject);
}

// Returns 1 for a conflict and 0 for none. A missing object or furniture row counts as a conflict,
// so incomplete data blocks placing.
int32_t CBatchLayer::Overlaps(const CBatchObject* object, const CBatchObject* other) const
{
    if (!object || !other || !object->m_furniture || !other->m_furniture) return 1;
    if (MayShareCells(object->m_furniture->category, other->m_furniture->category)) return 0;
    // Puts the small piece first and the support second, so the result does not depend on argument
    // order. The reference to the lower piece must be taken after this swap.
    if (object->m_furniture->supportType == FurnitureSupport::kSupports && other->m_furniture->supportType == FurnitureSupport::kStandsOnSupport)
        std::swap(object, other);
    const std::vector<int32_t> cells = GetFootprint(*object);
    const tb_Myroom_Furniture& below = *other->m_furniture;
    const bool stacking = object->m_furniture->supportType == FurnitureSupport::kStandsOnSupport && below.supportType == FurnitureSupport::kSupports;
    if (other->m_cellId > static_cast<uint32_t>(kLastWallCell)) return 0;
    int32_t conflict = 0;
    VisitFootprint(*other, StrideOf(static_cast<int32_t>(other->m_cellId)),
                   [&](int32_t id, int32_t i, int32_t j)
                   {
                       if (conflict || std::find(cells.begin(), cells.end(), id) == cells.end()) return;
                       const int32_t x = static_cast<int32_t>(below.topAreaX);
                       const int32_t y = static_cast<int32_t>(below.topAreaY);
                       // The top area is inclusive at both ends: topAreaX 1 with topAreaWidth 2
                       // accepts columns 1 and 2. A width or depth of 0 accepts nothing.
                       const bool onTop = j >= x && j <= x + static_cast<int32_t>(below.topAreaWidth) - 1 &&
                                          i >= y && i <= y + static_cast<int32_t>(below.topAreaDepth) - 1;
                       // One bad cell is enough: the small piece must keep the cells it shares
                       // with the support inside the top area.
                       if (!stacking || !onTop) conflict = 1;
                   });
    return conflict;
}

// Looks at pieces of all categories and continues after previous, in serial order like
// FindNextOfCategory.
CBatchObject* CBatchLayer::FindObjectOnCell(int32_t cellId, const CBatchObject* excluded,
                                            const CBatchObject* previous) const
{
    auto it = previous ? m_placedObjects.upper_bound(previous->m_serial) : m_placedObjects.begin();
    for (; it != m_placedObjects.end(); ++it)
    {
        const CBatchObject* placed = it->second.get();
        // The serial is compared as well as the address, so a separate object that carries the
        // serial of a placed one does not collide with it.
        if (excluded && (placed == excluded || placed->m_serial == excluded->m_serial)) continue;
        if (Covers(*placed, cellId)) return it->second.get();
    }
    return nullptr;
}

// Tests the piece against placed pieces of its own category and skips itself by address or serial.
// The player's position is not considered here; ConflictsOnCell does that. The occupancy is left
// rebuilt for this category.
bool CBatchLayer::CanPlace(const CBatchObject* object)
{
    if (!object || !object->m_furniture) return false;
    RebuildOccupancy(object);
    const uint32_t category = object->m_furniture->category;
    for (const auto& [serial, placed] : m_placedObjects)
    {
        if (placed.get() == object || serial == object->m_serial) continue;
        if (!placed->m_furniture || placed->m_furniture->category != category) continue;
        if (Overlaps(object, placed.get()) != 0) return false;
    }
    return true;
}

bool CBatchLayer::HasPending() const
{
    // The pending object must exist even when nothing is pending; kNoSerial marks it as empty.
    return m_pendingObject->m_serial != CBatchObject::kNoSerial;
}
