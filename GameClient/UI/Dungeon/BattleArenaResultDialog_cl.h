#pragma once
// Dialog type 92 of the in-game panel (movie "battlearenaresult"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class BattleArenaResultDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "BattleArenaResultDialog_cl"; }
};
