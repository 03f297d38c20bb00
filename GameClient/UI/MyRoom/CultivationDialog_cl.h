#pragma once
// Dialog type 75 of the in-game panel (movie "cultivation"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class CultivationDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "CultivationDialog_cl"; }
};
