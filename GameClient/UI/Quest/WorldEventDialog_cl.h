#pragma once
// Dialog type 94 of the in-game panel (movie "event"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class WorldEventDialog_cl : public UIObjectOf<WorldEventDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WorldEventDialog_cl";
    static constexpr int32_t kDialogType = 94;
};
