#pragma once
// Dialog type 84 of the in-game panel (movie "itemOptionChange"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class RandomOptionChangeDlg_cl : public UIObjectOf<RandomOptionChangeDlg_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RandomOptionChangeDlg_cl";
    static constexpr int32_t kDialogType = 84;
};
