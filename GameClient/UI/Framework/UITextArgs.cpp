/*
 * Turns text ids into one movie argument list.
 */
#include "GameClient/UI/Framework/UITextArgs.h"

#include <string>
#include <vector>

#include "GameClient/Text/UIText.h"

VScaleformValueArg UITextArgs(std::initializer_list<uint16_t> ids)
{
    std::vector<VScaleformValue> values;
    values.reserve(ids.size());
    // An empty place still adds a value, so {5, 0, 7} gives three arguments with the second empty.
    for (const uint16_t id : ids)
        values.emplace_back(id == kEmptyCaption ? std::u16string() : GetUIString(id));
    return VScaleformValueArg(std::move(values));
}
