#pragma once
// Dialog type 12 of the in-game panel (movie "result"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class MazeResultDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "MazeResultDialog_cl"; }
};
