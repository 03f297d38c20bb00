#pragma once
// The gamepad focus cursor inside a dialog's movie: a dialog that receives a direction or a start press from the
// pad builds a driver over its own root clip for that one event and calls it. Nothing happens while the dialog's
// root clip is not bound. The variants differ in whether the movie's focus functions take a tab number.
#include <cstdint>

#include "Platform/UIRuntime/VScaleformValue.h"

class QuillmarshUIBase_cl;

class DynamicGamepadPannel_base
{
public:
    // Pad directions.
    enum Direction : int32_t
    {
        kLeft = 0,
        kUp = 1,
        kRight = 2,
        kDown = 3
    };

    explicit DynamicGamepadPannel_base(const QuillmarshUIBase_cl& dialog);
    virtual ~DynamicGamepadPannel_base() = default;

    // Operations of the pad panels that this program leaves empty.
    virtual void OnPadShown() {}
    virtual void OnPadHidden() {}
    virtual int32_t GetFocusIndex() const { return 0; }
    virtual void OnPadReleased() {}
    // "SetPadLeft", "SetPadUp", "SetPadRight" or "SetPadDown" by the direction; other directions call nothing.
    virtual void MoveFocus(int32_t direction) = 0;
    // "SetPadStart".
    virtual void StartFocus() = 0;

protected:
    // The focus function of a direction; null for another direction.
    static const char* FocusFunction(int32_t direction);

    VScaleformValue m_root;
};
