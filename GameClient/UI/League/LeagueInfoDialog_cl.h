#pragma once
// The league window, the base of the league information dialog that the in-game panel creates as dialog type
// 55. The window itself grows with its feature.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class LeagueInfoDialog_cl : public UIObjectOf<LeagueInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueInfoDialog_cl";
};
