#pragma once
// Dialog type 16 of the in-game panel (movie "status"), whose root clip is named as its load callback. The
// window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class StatusDialog_cl : public UIObjectOf<StatusDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "onLoadStatus";
    static constexpr const char* kLoadCallback = "onLoadStatus";

    static constexpr const char* kClassName = "StatusDialog_cl";
    static constexpr int32_t kDialogType = 16;

    // The stat messages ask the window to redraw the character's values and its sub-status; the window's
    // pages come with its feature, so for now each redraw says so in the log.
    void RefreshValues();
    void RefreshSubStatus();
};
