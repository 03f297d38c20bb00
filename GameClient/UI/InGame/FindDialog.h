#pragma once
// The one way to reach an in-game dialog or HUD widget by its class:
//
//   if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 0, nullptr);
//
// The class names its own slot in the in-game panel (kDialogType, or kWidgetIndex among the widgets that follow
// the 97 dialog types); the slot table checks that it stands there. Null when the in-game panel is not
// registered or the slot reads as null (InGamePanel_cl::GetDialog: while the dialogs are released, for
// everything in the no-HUD state).
#include <cstdint>

#include "GameClient/Core/TypedCast.h"
#include "GameClient/UI/Framework/Fwd.h"

namespace InGameSlots
{
inline constexpr int32_t kFirstWidgetSlot = 97;

template <class T> constexpr int32_t SlotOf()
{
    if constexpr (requires { T::kWidgetIndex; })
        return kFirstWidgetSlot + T::kWidgetIndex;
    else
        return T::kDialogType;
}

// The object in a slot of the registered in-game panel, or null.
QuillmarshUIBase_cl* ObjectAt(int32_t slot);
} // namespace InGameSlots

template <class T> T* FindDialog()
{
    return TypedCast<T>(InGameSlots::ObjectAt(InGameSlots::SlotOf<T>()));
}
