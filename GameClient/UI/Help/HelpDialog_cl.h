#pragma once
// Dialog type 40 of the in-game panel (movie "help"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class HelpDialog_cl : public UIObjectOf<HelpDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelpDialog_cl";
    static constexpr int32_t kDialogType = 40;
    static constexpr DialogSlot kSlot{{u"help"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    // The help page shown; the pages' texts come with the window's feature.
    void ShowHelpPage(int32_t page) { m_page = page; }
    int32_t GetShownPage() const { return m_page; }
    // Whether the search field holds the text focus (Enter then types there, not in the chat).
    bool IsSearchFocused() const { return false; }

private:
    int32_t m_page = 0;
};
