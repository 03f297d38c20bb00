#include "GameClient/UI/InGame/InGamePanelSlots.h"

#include <type_traits>

#include "GameClient/UI/InGame/InGamePanel_cl.h"

namespace
{
template <class T> QuillmarshUIBase_cl* Make()
{
    return new T();
}

// The row of a class, from what the class states about its slot; a HUD widget (at 97 and after) is no dialog.
template <class T> constexpr InGamePanelSlot SlotRow()
{
    return {&Make<T>,
            T::kSlot.movieNames,
            T::kSlot.extraClipNames,
            InGameSlots::SlotOf<T>() < InGameSlots::kFirstWidgetSlot,
            T::kSlot.dialogFlags,
            T::kSlot.loadType,
            InGameSlots::SlotOf<T>()};
}

template <class... T> struct SlotClassList
{
};
} // namespace

// The classes that state their slot (kSlot), each with its header, as the build finds them under GameClient/UI.
#include "InGamePanelSlotClasses.inc"

namespace
{
// Each class stands at the slot it names (kDialogType, or 97 plus kWidgetIndex); the places no class takes stay
// empty.
template <class... T> constexpr std::array<InGamePanelSlot, kInGamePanelSlotCount> SlotTable(SlotClassList<T...>)
{
    std::array<InGamePanelSlot, kInGamePanelSlotCount> table{};
    ((table[static_cast<size_t>(InGameSlots::SlotOf<T>())] = SlotRow<T>()), ...);
    return table;
}

template <class... T> constexpr bool EveryClassHasASlotOfItsOwn(SlotClassList<T...>)
{
    constexpr int32_t slots[] = {InGameSlots::SlotOf<T>()...};
    for (size_t i = 0; i < std::size(slots); ++i)
    {
        if (slots[i] < 0 || slots[i] >= static_cast<int32_t>(kInGamePanelSlotCount)) return false;
        for (size_t j = 0; j < i; ++j)
            if (slots[j] == slots[i]) return false;
    }
    return true;
}
static_assert(EveryClassHasASlotOfItsOwn(InGamePanelSlotClasses{}),
              "two classes name the same slot of the in-game panel, or one names a slot outside it");

constexpr std::array<InGamePanelSlot, kInGamePanelSlotCount> kSlots = SlotTable(InGamePanelSlotClasses{});

// Creation builds the dialogs in slot order but for two old exceptions: the world map (20) before the quest alarm
// (19), and the league and force dialogs 76 to 79 before the gacha result (72).
struct BuiltBefore
{
    uint8_t slot;
    uint8_t before;
};
constexpr BuiltBefore kBuiltEarly[] = {{20, 19}, {76, 72}, {77, 72}, {78, 72}, {79, 72}};

// The place of a dialog slot in the build order, in tenths of a slot: a slot built early comes just before the
// slot it is built before, in the order of the rows.
constexpr int32_t BuildRank(uint8_t slot)
{
    for (size_t i = 0; i < std::size(kBuiltEarly); ++i)
    {
        if (kBuiltEarly[i].slot != slot) continue;
        int32_t earlierRows = 0;
        for (size_t j = 0; j < i; ++j)
            if (kBuiltEarly[j].before == kBuiltEarly[i].before) ++earlierRows;
        return kBuiltEarly[i].before * 10 - 5 + earlierRows;
    }
    return slot * 10;
}

// A row holds a class when it carries a slot (the factory is not compared: the undefined-behaviour sanitizer makes
// a comparison of function addresses no constant expression).
constexpr bool HoldsClass(const InGamePanelSlot& row)
{
    return row.slot != -1;
}

constexpr size_t CountDialogRows()
{
    size_t count = 0;
    for (size_t i = 0; i < InGameSlots::kFirstWidgetSlot; ++i)
        if (HoldsClass(kSlots[i])) ++count;
    return count;
}

constexpr std::array<uint8_t, CountDialogRows()> DialogBuildOrder()
{
    std::array<uint8_t, CountDialogRows()> order{};
    size_t count = 0;
    for (size_t i = 0; i < InGameSlots::kFirstWidgetSlot; ++i)
    {
        if (!HoldsClass(kSlots[i])) continue;
        const uint8_t slot = static_cast<uint8_t>(i);
        size_t at = count++;
        for (; at > 0 && BuildRank(order[at - 1]) > BuildRank(slot); --at)
            order[at] = order[at - 1];
        order[at] = slot;
    }
    return order;
}

constexpr auto kDialogBuildOrder = DialogBuildOrder();
} // namespace

QuillmarshUIBase_cl* InGamePanelSlot::Build() const
{
    if (!create) return nullptr;
    QuillmarshUIBase_cl* object = create();
    for (const char16_t* movie : movieNames)
        if (movie) object->GetMovieNames().emplace_back(movie);
    for (const char* clip : extraClipNames)
        if (clip) object->GetExtraClipNames().emplace_back(clip);
    object->SetOptionFlags(loadType);
    if (isDialog) static_cast<QuillmarshDialogBase_cl*>(object)->SetDialogFlags(dialogFlags);
    return object;
}

const std::array<InGamePanelSlot, kInGamePanelSlotCount>& GetInGamePanelSlots()
{
    return kSlots;
}

std::span<const uint8_t> GetInGamePanelDialogBuildOrder()
{
    return kDialogBuildOrder;
}
