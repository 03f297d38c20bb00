#pragma once
// Dialog type 48 of the in-game panel (movie "tutorialbigpopup"): the large help pop-up, a set of pages chosen by a
// number. The window itself grows with its feature; the panel creates it and gives it its movie. What is built of
// it yet: opening it on a page set.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <cstdint>

class LargeHelpPopupDialog_cl : public UIObjectOf<LargeHelpPopupDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 48;
    static constexpr DialogSlot kSlot{
        {u"tutorialbigpopup"}, {}, DialogSlot::kCursor | DialogSlot::kKeepOpen, DialogSlot::kOnDemand};

    static constexpr const char* kClassName = "LargeHelpPopupDialog_cl";
    // Shows the page set of the type ("SetType") and opens the dialog when it is closed.
    void OpenPopup(int32_t type);
    int32_t GetPageSetType() const { return m_pageSetType; }

private:
    int32_t m_pageSetType = 0;
};
