#pragma once
// Dialog type 86 of the in-game panel (movie "weeklymission"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class WeeklyMissionDialog_cl : public UIObjectOf<WeeklyMissionDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WeeklyMissionDialog_cl";
    static constexpr int32_t kDialogType = 86;
};
