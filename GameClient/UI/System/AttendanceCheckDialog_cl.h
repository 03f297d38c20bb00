#pragma once
// Dialog type 59 of the in-game panel (movie "attendancecheck"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class AttendanceCheckDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "AttendanceCheckDialog_cl"; }
};
