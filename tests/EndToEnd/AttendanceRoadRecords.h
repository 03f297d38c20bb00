#pragma once
// The attendance load as the roads' server sends it (main 42, sub 1): the month's days, then the play-time step
// with the play time.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/RecordIO.h"

namespace Testing
{
struct STAttendanceLoadMessage
{
    STAttendanceInfo attendance;
    STByteIntResult playTime;
    QM_RECORD(STAttendanceLoadMessage, r.attendance, r.playTime);
};
} // namespace Testing
