#pragma once
// Dialog type 50 of the in-game panel (movie "akashicrecordmake"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class AkashicRecordDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "AkashicRecordDialog_cl"; }
};
