#pragma once
// Dialog type 88 of the in-game panel (movie "district6ranking"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class RaidRankingResultDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "RaidRankingResultDialog_cl"; }
};
