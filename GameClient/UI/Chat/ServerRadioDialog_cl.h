#pragma once
// Dialog type 61 of the in-game panel (movie "cashradiopopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
// What is built of it yet: the item links the player drops into its text.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <cstdint>
#include <string>

struct STItemInfo;

class ServerRadioDialog_cl : public UIObjectOf<ServerRadioDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 61;
    static constexpr DialogSlot kSlot{{u"cashradiopopup"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kClassName = "ServerRadioDialog_cl";
    // Puts the link into the pop-up's text; nothing while the pop-up's movie is not there.
    void AddItemLink(const std::u16string& linkText, uint8_t type, const STItemInfo& item);
};
