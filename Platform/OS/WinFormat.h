#pragma once
// printf-style formatting with the meanings the program's format texts were written for:
//   %I64d %I64u %I64x   64-bit integers          %ld %lu %lx   32-bit integers (a Windows long)
//   in a narrow format  %s is UTF-8, %S %ls %ws a char16_t* text
//   in a wide format    %s %ls %ws are char16_t* texts, %S %hs UTF-8
// %n is refused (written as nothing). A null text prints "(null)". Bounded forms always terminate the
// destination and cut the result to fit.
#include <cstdarg>
#include <cstddef>
#include <string>

namespace OS
{
std::string FormatV(const char* format, va_list args);
std::string Format(const char* format, ...);
std::u16string FormatWideV(const char16_t* format, va_list args);
std::u16string FormatWide(const char16_t* format, ...);

// Returns the number of characters written, not counting the terminator.
size_t FormatToV(char* destination, size_t size, const char* format, va_list args);
size_t FormatTo(char* destination, size_t size, const char* format, ...);
size_t FormatWideToV(char16_t* destination, size_t size, const char16_t* format, va_list args);
size_t FormatWideTo(char16_t* destination, size_t size, const char16_t* format, ...);
} // namespace OS
