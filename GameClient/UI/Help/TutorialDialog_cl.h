#pragma once
// Dialog type 14 of the in-game panel (movie "tutorialsmallpopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class TutorialDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "TutorialDialog_cl"; }
};
