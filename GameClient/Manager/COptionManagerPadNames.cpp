// The names of the pad's controls: the stored form of the option files, which does not depend on the pad, and
// the display form, which follows pad 0's kind.
#include "GameClient/Manager/COptionManager.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "Platform/Engine/VisInput.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr int32_t kNoPadControl = -1;
// Pad text is cut to this many characters before parsing. The longest stored name, DPAD_RIGHT, has
// 10, so a pair joined by a plus takes at most 21 and fits.
constexpr size_t kPadTextCopySize = 31;

// A stored name must also stand in kStoredNames with the same code, or a saved binding does not
// read back: code 96 is written as L2, and L2 parses to 96.
struct PadNameRow
{
    int32_t code;
    const char16_t* firstKind; // an Xbox-like pad
    const char16_t* secondKind;
    const char16_t* stored;
};

// Sticks (84 to 89) are named by the stick rows below.
constexpr PadNameRow kPadNames[] = {
    {80, u"D_UP", u"D_UP", u"DPAD_UP"},
    {81, u"D_DOWN", u"D_DOWN", u"DPAD_DOWN"},
    {82, u"D_LEFT", u"D_LEFT", u"DPAD_LEFT"},
    {83, u"D_RIGHT", u"D_RIGHT", u"DPAD_RIGHT"},
    {90, u"START", u"START", u"START"},
    {91, u"SELECT", u"SELECT", u"SELECT"},
    {92, u"A", u"\u25CB", u"A"},
    {93, u"B", u"X", u"B"},
    {94, u"X", u"\u25A1", u"X"},
    {95, u"Y", u"\u25B3", u"Y"},
    {96, u"LB", u"L1", u"L2"},
    {97, u"RB", u"R1", u"R2"},
    {98, u"LT", u"L2", u"L1"},
    {99, u"RT", u"R2", u"R1"},
};

// The sign of the direction picks the half that follows the stick's name: code 84 with direction
// -1 gives LS_LEFT. Codes 86 and 89 have no halves and keep the bare name.
struct PadStickRow
{
    int32_t code;
    const char16_t* stick;
    const char16_t* negative; // direction -1
    const char16_t* positive; // direction 1
};

constexpr PadStickRow kPadSticks[] = {
    {84, u"LS", u"_LEFT", u"_RIGHT"}, {85, u"LS", u"_UP", u"_DOWN"}, {86, u"LS", nullptr, nullptr},
    {87, u"RS", u"_LEFT", u"_RIGHT"}, {88, u"RS", u"_UP", u"_DOWN"}, {89, u"RS", nullptr, nullptr},
};

// Stored names that parse to a control exactly (without regard to case).
struct PadStoredNameRow
{
    const char* name;
    int32_t code;
};

constexpr PadStoredNameRow kStoredNames[] = {
    {"DPAD_UP", 80}, {"DPAD_DOWN", 81}, {"DPAD_LEFT", 82}, {"DPAD_RIGHT", 83}, {"START", 90}, {"SELECT", 91},
    {"A", 92},       {"B", 93},         {"X", 94},         {"Y", 95},          {"L2", 96},    {"R2", 97},
    {"L1", 98},      {"R1", 99},        {"LS", 86},        {"RS", 89},
};

// The stick halves, tested in this order: (suffix, axis of the left stick, axis of the right one, direction).
struct PadStickHalfRow
{
    const char* suffix;
    int32_t leftAxis;
    int32_t rightAxis;
    int32_t direction;
};

constexpr PadStickHalfRow kStickHalves[] = {
    {"_UP", 85, 88, -1}, {"_DOWN", 85, 88, 1}, {"_LEFT", 84, 87, -1}, {"_RIGHT", 84, 87, 1}};

// Asks for the device name on each call, so display names follow a change of pad without any
// cached state to refresh.
bool IsXboxLikePad()
{
    const std::string name = OS::LowerCase(VInputManagerPC::GetPad(0).GetDeviceName());
    return name.find("xbox") != std::string::npos || name.find("edge") != std::string::npos;
}

// Empty pieces are dropped: "L1++A" gives L1 and A, while "+A" gives A alone. When no plus is
// left, the end of the text stands in for it, which pushes start past the size and ends the loop.
std::vector<std::string> SplitPadBindingText(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t plus = std::min(text.find('+', start), text.size());
        if (plus > start) pieces.push_back(text.substr(start, plus - start));
        start = plus + 1;
    }
    return pieces;
}
} // namespace

// A code in neither table, such as -1, leaves the name empty. The direction matters for stick
// codes alone.
void COptionManager::GetPadButtonName(int32_t code, int32_t direction, std::u16string& name, bool storedForm) const
{
    for (const PadNameRow& row : kPadNames)
    {
        if (row.code != code) continue;
        name = storedForm ? row.stored : (IsXboxLikePad() ? row.firstKind : row.secondKind);
        return;
    }
    for (const PadStickRow& row : kPadSticks)
    {
        if (row.code != code) continue;
        name = row.stick;
        if (row.negative && direction < 0) name += row.negative;
        if (row.positive && direction > 0) name += row.positive;
        return;
    }
    name.clear();
}

// The direction is 0 unless a stick half is recognised, and ParsePadBinding relies on that to tell
// an axis from a button.
int32_t COptionManager::ParsePadButton(const char* text, int32_t& direction) const
{
    direction = 0;
    if (!text || !*text) return kNoPadControl;
    const std::string lower = OS::LowerCase(text);
    // Whole names go first because DPAD_UP also contains _UP and would otherwise be taken for a
    // stick half.
    for (const PadStoredNameRow& row : kStoredNames)
        if (lower == OS::LowerCase(row.name)) return row.code;
    const bool leftStick = std::strstr(text, "LS") != nullptr;
    for (const PadStickHalfRow& half : kStickHalves)
    {
        if (!std::strstr(text, half.suffix)) continue;
        direction = half.direction;
        // Without LS in the text the right stick is assumed: RS_UP gives axis 88 and direction -1.
        return leftStick ? half.leftAxis : half.rightAxis;
    }
    return kNoPadControl;
}

// Null arguments, or a plus with fewer than two pieces around it, leave the binding as it was.
// "L1+LS_UP" becomes modifier 98, control 85, direction -1 and the axis kind; pieces after the
// second are ignored.
void COptionManager::ParsePadBinding(PadKeyBinding* binding, const char* text) const
{
    if (!binding || !text) return;
    std::string copy(text, std::min(std::strlen(text), kPadTextCopySize));
    int32_t direction = 0;
    if (copy.find('+') == std::string::npos)
    {
        binding->modifier = kNoPadControl;
        binding->control = ParsePadButton(copy.c_str(), direction);
    }
    else
    {
        const std::vector<std::string> pieces = SplitPadBindingText(copy);
        if (pieces.size() < 2) return;
        int32_t ignored = 0;
        binding->modifier = ParsePadButton(pieces[0].c_str(), ignored);
        binding->control = ParsePadButton(pieces[1].c_str(), direction);
    }
    binding->direction = direction;
    binding->kind = direction == 0 ? PadKeyBinding::kKindButton : PadKeyBinding::kKindAxis;
}

// On false the text is untouched, so a caller that passes a fresh string keeps an empty one. The
// modifier is written first, the order ParsePadBinding reads.
bool COptionManager::FormatPadBinding(const PadKeyBinding* binding, std::u16string* text, bool storedForm) const
{
    if (!binding || !text || binding->IsEmpty()) return false;
    std::u16string control;
    GetPadButtonName(binding->control, binding->direction, control, storedForm);
    if (binding->modifier == kNoPadControl)
    {
        *text = control;
        return true;
    }
    std::u16string modifier;
    // The binding's one direction belongs to its control, so the modifier is named without any.
    GetPadButtonName(binding->modifier, 0, modifier, storedForm);
    *text = modifier + u"+" + control;
    return true;
}
