#pragma once
// What the option dialog's pages share in talking to the movie: the drop-down item lists, the arrays the
// in-game panel's movie builds, and the numbers a movie callback passes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/UIRuntime/VScaleformValue.h"

class VOnExternalInterfaceCall;

namespace OptionDialogMovie
{
// A drop-down's items: a choice set of the option model (1 to 10), or up to four UI texts of the dialog.
struct ItemList
{
    int32_t choiceSet = 0;
    std::array<uint16_t, 4> textIds{};
};

constexpr ItemList kListA{1, {}};
constexpr ItemList kListB{2, {}};
constexpr ItemList kListC{3, {}};
constexpr ItemList kListD{5, {}};
constexpr ItemList kListE{6, {}};
constexpr ItemList kListF{7, {}};
constexpr ItemList kListG{8, {}};
constexpr ItemList kListH{9, {}};
constexpr ItemList kListI{10, {}};
constexpr ItemList kListS{0, {22009, 22010}};
constexpr ItemList kListT{0, {22011, 22012}};

// How a drop-down's item maps to its option: the item itself, or a switch with item 0 on and item 1 off.
enum class Mapping
{
    kItem,
    kOnFirst,
};

// The option value of a chosen item (a switch takes any item but 0 as off), and the item that shows a value.
constexpr int32_t ValueOfItem(Mapping mapping, int32_t item)
{
    return mapping == Mapping::kItem ? item : (item == 0 ? 1 : 0);
}
constexpr int32_t ItemOfValue(Mapping mapping, int32_t value)
{
    return mapping == Mapping::kItem ? value : (value != 0 ? 0 : 1);
}

// A drop-down of a page over one option value, an integer or a switch.
template <class Option> struct DropDownRow
{
    uint16_t title;
    ItemList items;
    int32_t Option::*value;
    uint8_t Option::*flag;
    Mapping mapping;

    int32_t Shown(const Option& option) const { return ItemOfValue(mapping, value ? option.*value : option.*flag); }
    void Store(Option& option, int32_t item) const
    {
        const int32_t stored = ValueOfItem(mapping, item);
        if (value)
            option.*value = stored;
        else
            option.*flag = static_cast<uint8_t>(stored);
    }
};

template <class Option>
constexpr DropDownRow<Option> ItemDropDown(uint16_t title, ItemList items, int32_t Option::*value)
{
    return {title, items, value, nullptr, Mapping::kItem};
}
template <class Option>
constexpr DropDownRow<Option> SwitchDropDown(uint16_t title, ItemList items, uint8_t Option::*flag)
{
    return {title, items, nullptr, flag, Mapping::kOnFirst};
}

std::vector<std::u16string> ItemTexts(const ItemList& list);
// An array of the in-game panel's movie with the texts that are not empty; undefined without that movie.
VScaleformValue TextArray(const std::vector<std::u16string>& texts);
// An object of the in-game panel's movie; undefined without that movie.
VScaleformValue NewObject();
// A movie number truncated to 32 bits.
int32_t NumberArg(const VOnExternalInterfaceCall& call, uint32_t index);
} // namespace OptionDialogMovie
