#pragma once
// The spacing grid that keeps standing monsters apart: 80 x 80 unit cells counted from the origin, each held
// by at most one object. A key packs the cell's column (high 16 bits) and row (low 16 bits), both signed.
// The object manager rebuilds it once a second in the offline mode; the battle stance walks a monster to the
// centre of the cell it was given.
#include "Platform/Engine/hkvVec3.h"

#include <cstddef>
#include <cstdint>
#include <map>

class CMonsterCellGrid
{
public:
    static constexpr float kCellSize = 80.0f;
    static constexpr int32_t kNoCell = -1;

    static CMonsterCellGrid& GetInstance();

    int32_t GetCellKey(const hkvVec3& position) const;
    hkvVec3 GetCellPos(int32_t key) const;
    bool IsOccupied(int32_t key) const { return m_cells.count(key) != 0; }
    // The position's own cell when free (moved 0), else the first free of its 24 neighbours (moved 1); -1
    // when all are taken.
    int32_t FindFreeCell(const hkvVec3& position, int32_t& moved) const;
    void Bind(int32_t key, uint32_t objectId);
    void Unbind(uint32_t objectId);
    void Clear();
    size_t GetBoundCount() const { return m_objects.size(); }

private:
    static int32_t MakeKey(int16_t column, int16_t row);

    std::map<int32_t, uint32_t> m_cells;
    std::map<uint32_t, int32_t> m_objects;
    hkvVec3 m_origin;
};
