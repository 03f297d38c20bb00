#pragma once
// Dialog type 22 of the in-game panel (movie "title"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class TitleDialog_cl : public UIObjectOf<TitleDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "TitleDialog_cl";
    static constexpr int32_t kDialogType = 22;
    static constexpr DialogSlot kSlot{{u"title"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // Rebuilds the lists of owned and open titles from the title list.
    void RefreshTitleLists();
};
