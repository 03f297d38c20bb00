#pragma once
// Dialog type 3 of the in-game panel (movie "skill"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class SkillDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "SkillDialog_cl"; }
};
