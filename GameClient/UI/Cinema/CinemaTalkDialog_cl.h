#pragma once
// Dialog type 11 of the in-game panel (movie "cinamatalk"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class CinemaTalkDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "CinemaTalkDialog_cl"; }
};
