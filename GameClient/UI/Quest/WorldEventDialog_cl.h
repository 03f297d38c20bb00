#pragma once
// Dialog type 94 of the in-game panel (movie "event"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class WorldEventDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "WorldEventDialog_cl"; }
};
