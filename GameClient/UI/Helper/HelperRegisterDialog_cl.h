#pragma once
// Dialog type 54 of the in-game panel (movie "registerhelper"): the local player's helper offered for other
// players' support and its reward. The panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class HelperRegisterDialog_cl : public UIObjectOf<HelperRegisterDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelperRegisterDialog_cl";
    static constexpr int32_t kDialogType = 54;

    // The support reward was handed out: the dialog asks for its support information again.
    void OnSupportRewarded();
};
