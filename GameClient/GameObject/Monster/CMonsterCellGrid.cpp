/*
 * Divides the ground into square cells and records which object holds which cell. Two maps mirror
 * each other, cell to object and object to cell, so a cell can be tested and an object released
 * without a search. A caller asks for a free cell, then binds it; the search itself reserves
 * nothing.
 */
#include "GameClient/GameObject/Monster/CMonsterCellGrid.h"

namespace
{
struct Offset
{
    int16_t column;
    int16_t row;
};
// The ring of 8 neighbours, then the ring of 16, in the order they are tried.
constexpr Offset kNeighbours[] = {{1, 0},   {1, 1},   {0, 1},   {-1, 1}, {-1, 0}, {-1, -1}, {0, -1},  {1, -1},
                                  {2, 0},   {2, 1},   {2, 2},   {1, 2},  {0, 2},  {-1, 2},  {-2, 2},  {-2, 1},
                                  {-2, 0},  {-2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2},  {2, -2},  {2, -1}};

// The cast to 16 bits restores the sign: key 0xFFFF0002 is column -1, row 2.
int16_t ColumnOf(int32_t key)
{
    return static_cast<int16_t>(static_cast<uint32_t>(key) >> 16);
}

int16_t RowOf(int32_t key)
{
    return static_cast<int16_t>(static_cast<uint32_t>(key) & 0xFFFFu);
}
} // namespace

CMonsterCellGrid& CMonsterCellGrid::GetInstance()
{
    static CMonsterCellGrid grid;
    return grid;
}

// The row passes through an unsigned 16-bit type so that a negative one does not spread its sign
// bits over the column: column 1, row -1 gives 0x0001FFFF.
int32_t CMonsterCellGrid::MakeKey(int16_t column, int16_t row)
{
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(column)) << 16) |
                                static_cast<uint16_t>(row));
}

int32_t CMonsterCellGrid::GetCellKey(const hkvVec3& position) const
{
    // The cast drops the fraction towards zero: an offset of 170 gives column 2.
    const auto column = static_cast<int16_t>(static_cast<int32_t>((position.x - m_origin.x) / kCellSize));
    const auto row = static_cast<int16_t>(static_cast<int32_t>((position.y - m_origin.y) / kCellSize));
    return MakeKey(column, row);
}

hkvVec3 CMonsterCellGrid::GetCellPos(int32_t key) const
{
    // The height is the origin's, not that of the ground or of any object.
    return hkvVec3(m_origin.x + ColumnOf(key) * kCellSize, m_origin.y + RowOf(key) * kCellSize, m_origin.z);
}

int32_t CMonsterCellGrid::FindFreeCell(const hkvVec3& position, int32_t& moved) const
{
    const int32_t own = GetCellKey(position);
    moved = 0;
    if (!IsOccupied(own)) return own;
    moved = 1;
    for (const Offset& offset : kNeighbours)
    {
        const int32_t key = MakeKey(static_cast<int16_t>(ColumnOf(own) + offset.column),
                                    static_cast<int16_t>(RowOf(own) + offset.row));
        if (!IsOccupied(key)) return key;
    }
    // moved is still 1 here, so the key must be checked first.
    return kNoCell;
}

// Releasing the old cell first keeps an object to one cell. Binding a cell that is already held
// replaces its holder.
void CMonsterCellGrid::Bind(int32_t key, uint32_t objectId)
{
    Unbind(objectId);
    m_cells[key] = objectId;
    m_objects[objectId] = key;
}

void CMonsterCellGrid::Unbind(uint32_t objectId)
{
    const auto found = m_objects.find(objectId);
    if (found == m_objects.end()) return;
    const auto cell = m_cells.find(found->second);
    // The cell may have passed to another object since, whose entry must stay.
    if (cell != m_cells.end() && cell->second == objectId) m_cells.erase(cell);
    m_objects.erase(found);
}

void CMonsterCellGrid::Clear()
{
    m_cells.clear();
    m_objects.clear();
}
