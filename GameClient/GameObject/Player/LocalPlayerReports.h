#pragma once
// What the local player tells the server of its place, as its parts: the movement report, the ridden
// monster's movement report and the ground state. The player owns one.
#include "GameClient/GameObject/Player/LocalPlayerGroundReport.h"
#include "GameClient/GameObject/Player/LocalPlayerMoveReport.h"
#include "GameClient/GameObject/Player/LocalPlayerRideReport.h"

class LocalPlayerReports
{
public:
    LocalPlayerMoveReport& MoveReport() { return m_moveReport; }
    const LocalPlayerMoveReport& MoveReport() const { return m_moveReport; }
    LocalPlayerRideReport& RideReport() { return m_rideReport; }
    const LocalPlayerRideReport& RideReport() const { return m_rideReport; }
    LocalPlayerGroundReport& GroundReport() { return m_groundReport; }
    const LocalPlayerGroundReport& GroundReport() const { return m_groundReport; }

private:
    LocalPlayerMoveReport m_moveReport;
    LocalPlayerRideReport m_rideReport;
    LocalPlayerGroundReport m_groundReport;
};
