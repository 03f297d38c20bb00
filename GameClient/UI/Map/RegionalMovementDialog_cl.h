#pragma once
// Dialog type 49 of the in-game panel (movie "regionalmovement"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class RegionalMovementDialog_cl : public UIObjectOf<RegionalMovementDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RegionalMovementDialog_cl";
    static constexpr int32_t kDialogType = 49;
};
