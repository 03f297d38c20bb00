#pragma once
// Dialog type 74 of the in-game panel (movie "socialitem"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class SocialItemUseDialog_cl : public UIObjectOf<SocialItemUseDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SocialItemUseDialog_cl";
    static constexpr int32_t kDialogType = 74;
};
