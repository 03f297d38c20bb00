#pragma once
// Dialog type 42 of the in-game panel (movie "characterinfo"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class AnotherInfoDialog_cl : public UIObjectOf<AnotherInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AnotherInfoDialog_cl";
    static constexpr int32_t kDialogType = 42;
};
