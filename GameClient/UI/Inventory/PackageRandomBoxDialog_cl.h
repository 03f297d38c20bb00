#pragma once
// Dialog type 44 of the in-game panel (movie "packagebox"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class PackageRandomBoxDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "PackageRandomBoxDialog_cl"; }
};
