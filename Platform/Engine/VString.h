#pragma once
// The engine's narrow string: UTF-8 text with byte lengths and positions. A null text is taken as empty and
// AsChar never gives null. Formatting takes the Windows printf meanings of Platform/OS/WinFormat.h.
#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>

class VString
{
public:
    VString() = default;
    VString(const char* text) : m_text(text ? text : "") {}
    explicit VString(std::string_view text) : m_text(text) {}

    VString& operator=(const char* text);

    const char* AsChar() const { return m_text.c_str(); }
    std::string_view AsStringView() const { return m_text; }
    // In bytes.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Reset() { m_text.clear(); }

    VString& Format(const char* format, ...);
    VString& FormatArgList(const char* format, va_list args);

    VString& operator+=(const char* text);
    VString& operator+=(const VString& text) { return *this += text.AsChar(); }

    // Byte-wise; CompareNoCase folds ASCII letters only. Negative, zero or positive.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    bool operator==(const VString& other) const { return m_text == other.m_text; }
    bool operator==(const char* text) const;
    std::strong_ordering operator<=>(const VString& other) const { return m_text <=> other.m_text; }

    // Byte position of the first match at or after `start`, or -1.
    int Find(const char* text, int start = 0) const;
    // As Find, but only a match with no letter or digit directly before or after it counts (bytes of non-ASCII
    // characters count as letters), so "decal" is found in "smoke_decal" and "fx decal" but not "decals".
    int FindWholeWord(const char* word, int start = 0) const;

    // ASCII letters only; other bytes (and so every non-ASCII character) are kept.
    void ToLower();
    void ToUpper();

    // Strict UTF-8 check of a NUL-terminated text; null counts as valid (empty).
    static bool IsValidUTF8String(const char* text);
    // Converts into a buffer of `outSize` UTF-16 units, always terminated; a text that does not fit is cut
    // before a whole character (a surrogate pair is never split). Returns the units written, without the
    // terminator.
    static int ConvertUTF8ToWCharString(const char* utf8, char16_t* out, int outSize);
    // The other way: at most outSize - 1 bytes, cut before a whole character, always terminated.
    static int ConvertWCharToUTF8String(const char16_t* wide, char* out, int outSize);

private:
    std::string m_text;
};

inline VString operator+(VString a, const VString& b)
{
    return a += b;
}
inline VString operator+(VString a, const char* b)
{
    return a += b;
}
