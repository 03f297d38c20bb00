#pragma once
// Dialog type 20 of the in-game panel (movie "totalmap"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class WorldMapDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "WorldMapDialog_cl"; }
};
