#pragma once
// Dialog type 52 of the in-game panel (movie "myroominven"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class CubeInventoryDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "CubeInventoryDialog_cl"; }
};
