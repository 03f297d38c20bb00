#pragma once
// Dialog type 76 of the in-game panel (movie "leagueinven"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class LeagueInventoryDialog_cl : public UIObjectOf<LeagueInventoryDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueInventoryDialog_cl";
    static constexpr int32_t kDialogType = 76;
};
