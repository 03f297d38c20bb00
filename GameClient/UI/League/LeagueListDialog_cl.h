#pragma once
// Dialog type 56 of the in-game panel (movie "leagueranking"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class LeagueListDialog_cl : public UIObjectOf<LeagueListDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueListDialog_cl";
    static constexpr int32_t kDialogType = 56;
};
