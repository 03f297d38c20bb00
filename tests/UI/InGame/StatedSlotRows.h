#pragma once
// The raw numbers of an in-game panel slot, as the dialog's own Part gives them: its index, class name, movies,
// dialog flags and load type. A dialog's test states its row once, beside its other expectations:
//
//   const bool kTitleDialogSlot = Testing::StateSlotRow({22, "TitleDialog_cl", {u"title"}, 0xa7, 4});
//
// and the slot table's test checks every stated row with its own rows against the panel that creation filled, so
// that a class placed at another slot, or with other movies or flags than its Part gives, fails there.
#include <cstdint>
#include <string>
#include <vector>

namespace Testing
{
struct ExpectedSlot
{
    int32_t index;
    const char* className;
    std::vector<std::u16string> movies;
    uint32_t dialogFlags; // dialogs only
    uint32_t loadType;
};

// Keeps the row for the slot table's test; true, so that a test file can state it as a constant.
bool StateSlotRow(ExpectedSlot row);
const std::vector<ExpectedSlot>& StatedSlotRows();
} // namespace Testing
