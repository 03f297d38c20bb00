#pragma once
// Dialog type 38 of the in-game panel (movie "gameProgressWindow"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class AchievementDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "AchievementDialog_cl"; }
};
