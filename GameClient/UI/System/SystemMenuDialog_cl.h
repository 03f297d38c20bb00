#pragma once
// Dialog type 36 of the in-game panel (movie "systemmenu"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <cstdint>

class SystemMenuDialog_cl : public UIObjectOf<SystemMenuDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 36;
    static constexpr DialogSlot kSlot{{u"systemmenu"}, {}, DialogSlot::kCursor, DialogSlot::kWithContainer};

    static constexpr const char* kClassName = "SystemMenuDialog_cl";

    // The pop-up row's box with its countdown (the seconds of the row); false when the row cannot be shown.
    bool OpenTimedPopup(uint16_t popupId, MessageBoxCallback callback) const;
    // The player leaves the world: the system menu and the force matching window close when they are open.
    void CloseForLeave() const;
};
