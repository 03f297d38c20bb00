#pragma once
// The one set of text conversions of the program: UTF-8 and UTF-16 (std::u16string), and the Windows code
// pages the client met (949, 932, 936, 950, 850, 852, 1252) through iconv. Invalid input never fails a
// conversion: an undecodable sequence becomes U+FFFD (or '?' in a code page that cannot hold it).
#include <cstdint>
#include <string>
#include <string_view>

namespace OS
{
constexpr uint32_t kCodePageUtf8 = 65001;

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Strict: no overlong forms, no surrogates, nothing above U+10FFFF, no sequence cut short.
bool IsValidUtf8(std::string_view text);

// Returns false (and leaves the output empty) only when the code page is not known.
bool CodePageToUtf16(uint32_t codePage, std::string_view text, std::u16string& out);
bool Utf16ToCodePage(uint32_t codePage, std::u16string_view text, std::string& out);

// Length of a NUL-terminated UTF-16 text, for the C-style buffers that records and formats hand around.
size_t Utf16Length(const char16_t* text);

// The text with each byte lowered by the C library's tolower: the letters of names and switches compared
// without regard to case.
std::string LowerCase(std::string text);
} // namespace OS
