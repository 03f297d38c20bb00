// The names of keys, mouse buttons and the modifier, as the option files store them and the dialogs show them.
#include "GameClient/Manager/COptionManager.h"

#include "Platform/Engine/VisInput.h"
#include "Platform/OS/TextConvert.h"

#include <cstring>
#include <vector>

namespace
{
constexpr int32_t kNoCode = CKeyOption::kNoKey;
constexpr int32_t kControlModifier = CKeyOption::kModifierKey;

struct KeyNameRow
{
    int32_t code;
    const char16_t* name;
};

// Every code is named once, so the order of the rows changes no name.
constexpr KeyNameRow kNamedKeys[] = {
    {129, u"Left Shift"},   {130, u"Right Shift"},   {133, u"Left Alt"},       {134, u"Right Alt"},
    {135, u"Back Space"},   {136, u"Tab"},           {137, u"Left Window"},    {138, u"Right Window"},
    {139, u"Window Menu"},  {140, u"Enter"},         {141, u"Left Command"},   {142, u"Right Command"},
    {143, u"Special Mac"},  {144, u"Left Meta"},     {145, u"Right Meta"},     {148, u"Insert"},
    {149, u"Delete"},       {150, u"Home"},          {151, u"End"},            {152, u"Page Up"},
    {153, u"Page Down"},    {154, u"Esc"},           {155, u"Up"},             {156, u"Down"},
    {157, u"Left"},         {158, u"Right"},         {159, u"Space"},          {160, u","},
    {161, u"."},            {163, u"`"},             {175, u"0"},              {185, u"Caps Lock"},
    {186, u"Scroll Lock"},  {187, u"Number Lock"},   {188, u"Print Screen"},   {189, u"Pause break"},
    {205, u"N"},            {204, u"M"},             {206, u"O"},              {207, u"P"},
    {218, u"KeyPad /"},     {219, u"KeyPad *"},
    {222, u"KeyPad Enter"}, {223, u"KeyPad ."},      {257, u"="},              {258, u"["},
    {259, u"]"},            {260, u";"},             {261, u"'"},              {262, u"\\"},
    {263, u"/"},            {100, u"Left Click"},    {101, u"Middle Click"},   {102, u"Right Click"},
    {103, u"Wheel Up"},     {104, u"Wheel Down"},    {106, u"Extra1 Click"},   {107, u"Extra2 Click"},
};

// Runs of keys named by one character or one prefix and a number.
struct KeyRunRow
{
    int32_t firstCode;
    int32_t count;
    const char16_t* prefix;
    char16_t firstChar; // 0: the names are the prefix and a decimal number from 1
};

// The last code of a run is firstCode + count - 1: "A" to "L" take 192 to 203, "Q" to "Z" 208 to
// 217. The letters M to P break the pattern and stand in the table above. A run must not reach
// into codes named elsewhere, since the first name registered for a code wins.
constexpr KeyRunRow kKeyRuns[] = {
    {176, 9, u"", u'1'},  {192, 12, u"", u'A'},        {208, 10, u"", u'Q'},
    {224, 10, u"KeyPad ", u'0'}, {237, 12, u"F", 0},
};

// Offset 4 in the run at 237 gives "F5" for code 241, and offset 0 in the run at 224 gives "KeyPad
// 0".
std::u16string RunName(const KeyRunRow& run, int32_t offset)
{
    if (run.firstChar != 0) return run.prefix + std::u16string(1, static_cast<char16_t>(run.firstChar + offset));
    std::u16string number;
    for (const char c : std::to_string(offset + 1))
        number += static_cast<char16_t>(c);
    return run.prefix + number;
}

// Changes only A to Z, so lookups ignore the case of these letters but not spaces: "left alt"
// finds Left Alt, "leftalt" does not.
std::u16string AsciiLowerName(std::u16string text)
{
    for (char16_t& c : text)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return text;
}

// An unknown name gives kNoCode, the same result as the registered empty name, so callers cannot
// tell the two apart.
int32_t FindCodeByName(const std::map<std::u16string, int32_t>& codes, const std::u16string& name)
{
    const auto found = codes.find(AsciiLowerName(name));
    return found == codes.end() ? kNoCode : found->second;
}

// The non-empty pieces of a text split at "+"; only the first 511 characters count.
std::vector<std::u16string> SplitKeyText(const char* text)
{
    constexpr size_t kTakenCharacters = 511;
    std::u16string wide = OS::Utf8ToUtf16(text);
    if (wide.size() > kTakenCharacters) wide.resize(kTakenCharacters);
    std::vector<std::u16string> pieces;
    size_t start = 0;
    while (start <= wide.size())
    {
        // Without a further "+" the search gives npos, which min cuts to the length, so the last
        // piece runs to the end. "c+F5" gives "c" and "F5"; start then becomes 5, past the length
        // of 4, and the loop ends.
        const size_t plus = std::min(wide.find(u'+', start), wide.size());
        if (plus > start) pieces.push_back(wide.substr(start, plus - start));
        start = plus + 1;
    }
    return pieces;
}

// The pointer leads into the map and stays valid while the entry exists; adding other names does
// not move it.
const std::u16string* FindName(const std::map<int32_t, std::u16string>& names, int32_t code)
{
    const auto found = names.find(code);
    return found == names.end() ? nullptr : &found->second;
}
} // namespace

COptionManager::COptionManager()
{
    // The names are registered before the defaults are loaded, so that key texts can already be
    // looked up at that point.
    BuildResolutionLists();
    RegisterKeyNames();
    LoadDefaultOptions();
}

// The empty names make kNoCode a known code: looking it up gives an empty text, not null, and
// OnCapturedKey relies on that.
void COptionManager::RegisterKeyNames()
{
    AddModifierName(u"", kNoCode);
    AddModifierName(u"c", kControlModifier);
    AddKeyName(u"", kNoCode);
    for (const KeyNameRow& row : kNamedKeys)
        AddKeyName(row.name, row.code);
    for (const KeyRunRow& run : kKeyRuns)
        for (int32_t offset = 0; offset < run.count; ++offset)
            AddKeyName(RunName(run, offset), run.firstCode + offset);
}

// Fills both directions: the code leads to the name as written, the lowered name back to the code.
// emplace keeps an existing entry, so a second name for a code, or a second code for a name, is
// dropped without notice.
void COptionManager::AddKeyName(const std::u16string& name, int32_t keyCode)
{
    m_keyNames.emplace(keyCode, name);
    m_keyCodes.emplace(AsciiLowerName(name), keyCode);
}

// Modifiers have maps of their own because the modifier "c" and the key "C" have the same lowered
// name.
void COptionManager::AddModifierName(const std::u16string& name, int32_t modifierCode)
{
    m_modifierNames.emplace(modifierCode, name);
    m_modifierCodes.emplace(AsciiLowerName(name), modifierCode);
}

int32_t COptionManager::FindKeyCodeByName(const std::u16string& name) const
{
    return FindCodeByName(m_keyCodes, name);
}

int32_t COptionManager::FindModifierCodeByName(const std::u16string& name) const
{
    return FindCodeByName(m_modifierCodes, name);
}

// With one piece that piece is the key; with more the second is, and further ones are ignored.
// "F5" and "c+F5" both give 241. Null, empty and unknown texts give kNoCode.
int32_t COptionManager::ParseKeyText(const char* text) const
{
    if (!text) return kNoCode;
    const std::vector<std::u16string> pieces = SplitKeyText(text);
    if (pieces.empty()) return kNoCode;
    return FindKeyCodeByName(pieces[pieces.size() == 1 ? 0 : 1]);
}

// A modifier needs a key behind it: "c+F5" gives the control modifier, while "c" alone is the key
// C and gives kNoCode here.
int32_t COptionManager::ParseModifierText(const char* text) const
{
    if (!text) return kNoCode;
    const std::vector<std::u16string> pieces = SplitKeyText(text);
    return pieces.size() < 2 ? kNoCode : FindModifierCodeByName(pieces[0]);
}

// Writes what the two parse methods read back: 241 with the control modifier becomes "c+F5", and
// without it "F5". A key code without a name leaves text untouched.
void COptionManager::FormatKeyText(int32_t keyCode, int32_t modifierCode, std::string& text) const
{
    const std::u16string* key = GetKeyName(keyCode);
    if (!key) return;
    const std::u16string* modifier = modifierCode != kNoCode ? GetModifierName(modifierCode) : nullptr;
    text = OS::Utf16ToUtf8(modifier && !modifier->empty() ? *modifier + u"+" + *key : *key);
}

namespace
{
// Shared by all option managers. Until a query is set, GetHeldModifier reports that no modifier is
// held.
COptionManager::HeldKeyQuery g_heldKeyQuery = nullptr;
} // namespace

void COptionManager::SetHeldKeyQuery(HeldKeyQuery query)
{
    g_heldKeyQuery = query;
}

// Control is the only modifier asked about, so the result is either kControlModifier or kNoCode.
int32_t COptionManager::GetHeldModifier() const
{
    return g_heldKeyQuery && g_heldKeyQuery(kControlModifier) ? kControlModifier : kNoCode;
}

const std::u16string* COptionManager::GetKeyName(int32_t keyCode) const
{
    return FindName(m_keyNames, keyCode);
}

const std::u16string* COptionManager::GetModifierName(int32_t modifierCode) const
{
    return FindName(m_modifierNames, modifierCode);
}

// An action without a key gives an empty text even if a modifier is stored for it, so no lone "c+"
// is shown. A modifier without a name is left out.
std::u16string COptionManager::GetKeyText(int32_t action) const
{
    const std::u16string* key = GetKeyName(m_keyOption.GetKeyCode(action));
    if (!key || key->empty()) return {};
    const int32_t modifierCode = m_keyOption.GetModifierCode(action);
    const std::u16string* modifier = modifierCode != kNoCode ? GetModifierName(modifierCode) : nullptr;
    if (!modifier || modifier->empty()) return *key;
    return *modifier + u"+" + *key;
}
