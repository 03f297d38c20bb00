#pragma once
// Dialog type 59 of the in-game panel (movie "attendancecheck"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class AttendanceCheckDialog_cl : public UIObjectOf<AttendanceCheckDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AttendanceCheckDialog_cl";
    static constexpr int32_t kDialogType = 59;
};
