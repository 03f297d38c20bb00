#pragma once
// Dialog type 25 of the in-game panel (movie "blockfriend"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class AddBlockDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "AddBlockDialog_cl"; }
};
