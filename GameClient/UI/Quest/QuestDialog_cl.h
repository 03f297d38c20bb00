#pragma once
// Dialog type 8 of the in-game panel (movie "quest"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class QuestDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "QuestDialog_cl"; }
};
