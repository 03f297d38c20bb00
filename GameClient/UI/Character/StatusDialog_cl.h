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

    // Draws the local player's character again ("SetMyCharacter").
    void SetMyCharacter();
    // Shows the local player's values again.
    void RefreshStatus();
    // Redraws the sub-status values (the stats from 63 on).
    void RefreshSubStatus();
};
