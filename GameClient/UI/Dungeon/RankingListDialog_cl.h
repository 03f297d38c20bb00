#pragma once
// Dialog type 73 of the in-game panel (movie "ranking"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class RankingListDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "RankingListDialog_cl"; }
};
