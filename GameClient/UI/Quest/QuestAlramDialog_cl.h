#pragma once
// Dialog type 19 of the in-game panel (movie "questalarm"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class QuestAlramDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "QuestAlramDialog_cl"; }
};
