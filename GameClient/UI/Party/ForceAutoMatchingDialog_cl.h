#pragma once
// Dialog type 79 of the in-game panel (movie "forceautomatching"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class ForceAutoMatchingDialog_cl : public UIObjectOf<ForceAutoMatchingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 79;
    static constexpr const char* kClassName = "ForceAutoMatchingDialog_cl";
};
