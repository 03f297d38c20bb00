#pragma once
// Dialog type 63 of the in-game panel (movie "cashskillinitializepopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class SkillResetDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "SkillResetDialog_cl"; }
};
