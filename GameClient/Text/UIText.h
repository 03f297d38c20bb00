#pragma once
// The UI's text operations: texts by id from the UI string table, "{0}" placeholders, the composite look-ups
// many dialogs share, the conversions at the code-page and UTF-8 boundaries, and the checks of a typed name.
// Every conversion takes the capacity of its destination and terminates the result inside it.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

class VString;

// A placeholder argument; a null one ends the replacement.
class UITextArg
{
public:
    UITextArg(std::nullptr_t) {}
    UITextArg(const char16_t* text) : m_present(text != nullptr), m_text(text ? text : u"") {}
    UITextArg(const std::u16string& text) : m_present(true), m_text(text) {}
    UITextArg(std::u16string_view text) : m_present(true), m_text(text) {}
    // Any other text that views as one (a table record's text).
    template <class Text>
        requires std::is_convertible_v<const Text&, std::u16string_view>
    UITextArg(const Text& text) : m_present(true), m_text(text)
    {
    }

    bool IsPresent() const { return m_present; }
    std::u16string_view Text() const { return m_text; }

private:
    bool m_present = false;
    std::u16string_view m_text;
};

constexpr size_t kUITextConversionCapacity = 4096;
// The UI text of the OK caption that boxes show.
constexpr uint16_t kOkUIText = 1;

std::u16string GetUIString(uint16_t id);
std::u16string FormatUIString(uint16_t id, std::initializer_list<UITextArg> args);
// Empty for a null or empty text.
std::u16string FormatText(const char16_t* text, std::initializer_list<UITextArg> args);
std::u16string FormatText(std::u16string_view text, std::initializer_list<UITextArg> args);
// Placeholders 0..given-1 take the arguments; the further ones up to total-1 are renumbered from "{0}".
std::u16string FormatTextPartial(std::u16string_view text, int32_t total, int32_t given,
                                 std::initializer_list<UITextArg> args);
std::u16string FormatUIStringNumber(uint16_t id, int64_t number);
std::u16string FormatUIStringText(uint16_t id, const char16_t* text);
// The row's text in the system code page with 8-bit arguments; a null argument ends the replacement.
std::string FormatUIStringMultiByte(uint16_t id, std::initializer_list<const char*> args);
std::u16string FormatUnitText(int32_t kind, int64_t number);
std::u16string GetTitleValueText(int32_t titleId);
std::u16string GetCharacterInfoText(int32_t classId);
// The name and the description of the skill (kinds below 4) or the buff (kinds 4 and above) that a slot or a
// record card names by its kind and its id; empty when a row is missing.
std::u16string GetSkillOrBuffName(int32_t kind, uint32_t id);
std::u16string GetSkillOrBuffDescription(int32_t kind, uint32_t id);
// Copies UI text 5329 + n into the buffer (cut to its capacity); nothing when the row is missing.
void GetIndexedUIText(int32_t n, char16_t* buffer, size_t capacity);
std::u16string GetSlotMaskIconPath(uint8_t grade);

// The code page of the conversions between multibyte and UI text: 949 until start-up hands in the
// configuration's.
constexpr uint32_t kDefaultTextCodePage = 949;
void SetTextCodePage(uint32_t codePage);

// The number of characters (or bytes) written before the terminator; 0 for null pointers or no capacity.
size_t MultiByteToWide(char16_t* buffer, size_t capacity, const char* text);
size_t WideToMultiByte(char* buffer, size_t capacity, const char16_t* text);
std::string WideToStdString(const char16_t* text);
// The code-page form in an engine string; empty for a null text.
VString WideToVString(const char16_t* text);
// Returns the buffer.
char16_t* Utf8ToWide(char16_t* buffer, size_t capacity, const char* text);

template <size_t N> size_t MultiByteToWide(char16_t (&buffer)[N], const char* text)
{
    return MultiByteToWide(buffer, N, text);
}
template <size_t N> size_t WideToMultiByte(char (&buffer)[N], const char16_t* text)
{
    return WideToMultiByte(buffer, N, text);
}
template <size_t N> char16_t* Utf8ToWide(char16_t (&buffer)[N], const char* text)
{
    return Utf8ToWide(buffer, N, text);
}

// The decimal digits of a number, with its minus sign.
std::u16string DecimalText(int64_t value);
// The text cut to at most `length` code units.
std::u16string BoundedText(std::u16string text, size_t length);

// Replaces every occurrence; the search goes on after each inserted replacement.
std::u16string ReplaceAll(std::u16string text, std::u16string_view pattern, std::u16string_view replacement);
std::u16string ReplaceAllIfBoth(std::u16string text, std::u16string_view pattern, std::u16string_view replacement);

// 1 when the name's code-page form holds a space, else 0.
int32_t CheckNameCharacters(const char16_t* name);
// False for a null text or one the name filter rejects.
bool PassesNameFilter(const char16_t* text);
// Upper case by Unicode rules, independent of the process locale.
std::u16string ToUpperText(std::u16string_view text);
