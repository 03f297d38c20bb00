/*
 * Works on one std::string by bytes, with small helpers for null handling, ASCII folding and byte
 * classes. Text to assign, append, compare or find becomes a view through ViewOf, so null acts as
 * empty text there. Whole-word search filters the matches of Find, and the two converters build
 * the full converted text before cutting it to the caller's buffer.
 */
#include "Platform/Engine/VString.h"

#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <cstring>

namespace
{
std::string_view ViewOf(const char* text)
{
    // A string_view built straight from a null pointer is undefined behaviour.
    return text ? std::string_view(text) : std::string_view();
}

char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsWordByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

// Equality needs no order: the lengths first, then the bytes.
bool VString::operator==(const char* text) const
{
    return std::string_view(m_text) == ViewOf(text);
}

VString& VString::operator=(const char* text)
{
    m_text.assign(ViewOf(text));
    return *this;
}

VString& VString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatArgList(format, args);
    va_end(args);
    return *this;
}

VString& VString::FormatArgList(const char* format, va_list args)
{
    // The result is a separate string before it replaces m_text, so an argument may point into
    // this string's own text.
    m_text = format ? OS::FormatV(format, args) : std::string();
    return *this;
}

VString& VString::operator+=(const char* text)
{
    m_text.append(ViewOf(text));
    return *this;
}

int VString::Compare(const char* text) const
{
    return Sign(std::string_view(m_text).compare(ViewOf(text)));
}

int VString::CompareNoCase(const char* text) const
{
    const std::string_view other = ViewOf(text);
    const size_t common = std::min(m_text.size(), other.size());
    for (size_t i = 0; i < common; ++i)
    {
        // Compared unsigned, so non-ASCII bytes sort after ASCII as they do in Compare. Both sides
        // fold to lower case, which puts '_' before every letter.
        const auto a = static_cast<unsigned char>(FoldAscii(m_text[i]));
        const auto b = static_cast<unsigned char>(FoldAscii(other[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    // With the common part equal, the longer text is greater: "abc" against "ABCD" gives 0 - 1, so
    // -1.
    return Sign(static_cast<int>(m_text.size() > common) - static_cast<int>(other.size() > common));
}

int VString::Find(const char* text, int start) const
{
    if (start < 0 || start > GetLength()) return -1;
    const size_t found = m_text.find(ViewOf(text), static_cast<size_t>(start));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

int VString::FindWholeWord(const char* word, int start) const
{
    const std::string_view needle = ViewOf(word);
    // Find matches an empty text at any valid start, which is no word.
    if (needle.empty()) return -1;
    // Searching "decal" in "decals decal" rejects the match at 0 because 's' follows, then returns
    // 7, where the match ends the text.
    for (int at = Find(word, start); at >= 0; at = Find(word, at + 1))
    {
        const size_t end = static_cast<size_t>(at) + needle.size();
        const bool freeBefore = at == 0 || !IsWordByte(m_text[at - 1]);
        const bool freeAfter = end == m_text.size() || !IsWordByte(m_text[end]);
        if (freeBefore && freeAfter) return at;
    }
    return -1;
}

void VString::ToLower()
{
    for (char& c : m_text)
        c = FoldAscii(c);
}

void VString::ToUpper()
{
    for (char& c : m_text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

bool VString::IsValidUTF8String(const char* text)
{
    return OS::IsValidUtf8(ViewOf(text));
}

int VString::ConvertUTF8ToWCharString(const char* utf8, char16_t* out, int outSize)
{
    if (!out || outSize <= 0) return 0;
    const std::u16string wide = OS::Utf8ToUtf16(ViewOf(utf8));
    // One unit is kept back for the terminator. With outSize 4, two letters and a surrogate pair
    // make 4 units, so count starts at 3 and drops to 2.
    size_t count = std::min(wide.size(), static_cast<size_t>(outSize - 1));
    // Do not keep the first half of a surrogate pair whose second half was cut.
    if (count > 0 && count < wide.size() && wide[count - 1] >= 0xD800 && wide[count - 1] <= 0xDBFF) --count;
    std::memcpy(out, wide.data(), count * sizeof(char16_t));
    out[count] = u'\0';
    return static_cast<int>(count);
}

int VString::ConvertWCharToUTF8String(const char16_t* wide, char* out, int outSize)
{
    if (!out || outSize <= 0) return 0;
    const std::string utf8 = wide ? OS::Utf16ToUtf8(std::u16string_view(wide)) : std::string();
    // With outSize 3, "aé" (bytes 61 C3 A9) starts at count 2; byte 2 is a continuation, so count
    // becomes 1 and only "a" is copied.
    size_t count = std::min(utf8.size(), static_cast<size_t>(outSize - 1));
    // Step back to the start of a character when the cut falls inside one.
    if (count < utf8.size())
        while (count > 0 && IsUtf8Continuation(utf8[count]))
            --count;
    std::memcpy(out, utf8.data(), count);
    out[count] = '\0';
    return static_cast<int>(count);
}
