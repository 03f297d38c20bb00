/*
 * Holds the movie value of the dialog's root clip from construction on and maps a direction number
 * to the movie function name that the drivers apply to it.
 */
#include "GameClient/UI/Widgets/DynamicGamepadPannel_base.h"

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

DynamicGamepadPannel_base::DynamicGamepadPannel_base(const QuillmarshUIBase_cl& dialog)
    : m_root(dialog.GetMovieValue(dialog.GetRootClipName()))
{
}

const char* DynamicGamepadPannel_base::FocusFunction(int32_t direction)
{
    switch (direction)
    {
    case kLeft: return "SetPadLeft";
    case kUp: return "SetPadUp";
    case kRight: return "SetPadRight";
    case kDown: return "SetPadDown";
    default: return nullptr;
    }
}
