#pragma once
// Dialog type 74 of the in-game panel (movie "socialitem"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class SocialItemUseDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "SocialItemUseDialog_cl"; }
};
