#pragma once
// Dialog type 13 of the in-game panel (movie "NPC_conv"), whose movie hands over its root clip
// "RenewalNPCTalkDialogThis" through "onLoadNpcTalk". The window itself grows with its feature; the panel
// creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class NPCTalkDialog_cl : public UIObjectOf<NPCTalkDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "RenewalNPCTalkDialogThis";
    static constexpr const char* kLoadCallback = "onLoadNpcTalk";

    static constexpr const char* kClassName = "NPCTalkDialog_cl";
    static constexpr int32_t kDialogType = 13;
    static constexpr DialogSlot kSlot{
        {u"NPC_conv"}, {}, DialogSlot::kDialogModalFlags & ~DialogSlot::kHideNpcTalk, DialogSlot::kWithContainer};

    // The NPC's marker plate, taken away while the talk was open, comes back once it closes.
    void Close() override;
};
