#pragma once
// The in-game panel's 122 UI object slots as one table: dialogs 0 to 96 by their dialog type, then the HUD
// widgets at 97 plus their widget index. A row names how its object is made and what the panel gives it when it
// creates it: its movie names (without extension), the further clips its movie registers, its dialog flags (in
// dialogs) and its load type, as its class states them (kSlot, DialogSlot.h). An empty row stays null for the panel's
// whole life. The row of a class stands at the slot the class names itself (kDialogType, or kWidgetIndex among the
// widgets); FindDialog<T>() reaches it there.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "GameClient/UI/Framework/Fwd.h"

struct InGamePanelSlot
{
    using Factory = QuillmarshUIBase_cl* (*)();

    Factory create = nullptr;
    std::array<const char16_t*, 2> movieNames{};
    std::array<const char*, 3> extraClipNames{};
    bool isDialog = false;
    uint32_t dialogFlags = 0;
    uint32_t loadType = 0;
    // The slot the row's class names for itself; the table checks at compile time that the row stands there.
    int32_t slot = -1;

    constexpr bool IsEmpty() const { return create == nullptr; }
    // Makes the object and gives it the row's movies, clips, flags and load type; null for an empty row.
    QuillmarshUIBase_cl* Build() const;
};

inline constexpr size_t kInGamePanelSlotCount = 122;
const std::array<InGamePanelSlot, kInGamePanelSlotCount>& GetInGamePanelSlots();
// The order in which creation builds the dialogs: index order but for old exceptions (20 before 19, the league and
// force dialogs 76 to 79 before 72); creation only ever writes these slots.
std::span<const uint8_t> GetInGamePanelDialogBuildOrder();
