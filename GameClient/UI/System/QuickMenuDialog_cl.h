#pragma once
// Dialog type 32 of the in-game panel (movie "quickmenu"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

#include <cstdint>

class QuickMenuDialog_cl : public UIObjectOf<QuickMenuDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 32;

    // The dialog flags the menu's toggles stand on; the panel creates the menu with them set.
    static constexpr uint32_t kToggleFlags = 0x20 | 0x40 | 0x80 | 0x100;

    static constexpr const char* kClassName = "QuickMenuDialog_cl";

    // Enables or disables the menu's toggles; the same value again changes nothing.
    void SetQuickMenuToggleUI(bool use)
    {
        if (use == m_toggleUI) return;
        m_toggleUI = use;
        InvokeRoot("SetQuickMenuToggleUI", VScaleformValueArg{use});
        SetDialogFlags(use ? GetDialogFlags() | kToggleFlags : GetDialogFlags() & ~kToggleFlags);
    }

private:
    bool m_toggleUI = true;
};
