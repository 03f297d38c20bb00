#pragma once
// Fixed single-byte text buffers of the configuration, and its number conversions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

// A copy always ends with a terminator and is cut to fit.

inline void CopyTextBuffer(char* destination, size_t size, std::string_view text)
{
    if (size == 0) return;
    const size_t length = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(destination, text.data(), length);
    destination[length] = '\0';
}

template <size_t N> void CopyTextBuffer(char (&destination)[N], std::string_view text)
{
    CopyTextBuffer(destination, N, text);
}

// A decimal text as the client's conversions read it: leading blanks, a sign and digits; anything else ends
// the number, and a text without digits is 0. Values beyond 32 bits stop at the nearest limit.
inline int32_t TextToInt(const std::string& text)
{
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
