#pragma once
// Dialog type 73 of the in-game panel (movie "ranking"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class RankingListDialog_cl : public UIObjectOf<RankingListDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RankingListDialog_cl";
    static constexpr int32_t kDialogType = 73;
};
