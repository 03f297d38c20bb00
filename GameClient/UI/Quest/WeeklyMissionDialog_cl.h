#pragma once
// Dialog type 86 of the in-game panel (movie "weeklymission"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class WeeklyMissionDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "WeeklyMissionDialog_cl"; }
};
