#pragma once
// Dialog type 53 of the in-game panel (movie "helper"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class HelperInfoDialog_cl : public UIObjectOf<HelperInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelperInfoDialog_cl";
    static constexpr int32_t kDialogType = 53;
};
