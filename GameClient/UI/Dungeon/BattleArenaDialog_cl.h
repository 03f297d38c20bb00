#pragma once
// Dialog type 90 of the in-game panel (movie "battlearena"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class BattleArenaDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "BattleArenaDialog_cl"; }
};
