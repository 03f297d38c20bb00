#pragma once
// The game plug-in's sector box: the event box (type 7) that marks one sector of a maze. Its sector type tells
// what the sector is; type 1 is the boss sector, whose clearing ends the maze.
#include <cstdint>

#include "Platform/GamePlugin/VEventBox.h"

class VSectorBox : public VEventBox
{
    V_DECLARE_DYNAMIC(VSectorBox)

public:
    static constexpr int32_t kBossSector = 1;

    VSectorBox() { m_type = kSector; }

    // Not the event box type: the kind of sector.
    int32_t GetSectorType() const { return m_sectorType; }
    // The UI text id of the sector's name, shown when the player walks in; 0 for none.
    int32_t GetSectorTitle() const { return m_sectorTitle; }
    // The portal that leads on from the sector; -1 for none.
    int32_t GetSectorPortalID() const { return m_sectorPortalId; }

    int32_t m_sectorType = 0;
    int32_t m_sectorTitle = 0;
    int32_t m_sectorPortalId = -1;
};
