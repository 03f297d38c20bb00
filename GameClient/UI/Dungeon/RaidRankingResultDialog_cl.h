#pragma once
// Dialog type 88 of the in-game panel (movie "district6ranking"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class RaidRankingResultDialog_cl : public UIObjectOf<RaidRankingResultDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RaidRankingResultDialog_cl";
    static constexpr int32_t kDialogType = 88;
};
