#pragma once
// What one field value adds to a table file's running sum. The kind decides it: unsigned reads add the value
// as unsigned, signed reads as signed, floats truncated toward zero, texts their count and then their bytes.
// The reader and the table writer both sum through these, so a file the writer makes passes the reader.
#include <cstdint>
#include <limits>
#include <string_view>

namespace TableSum
{
constexpr int64_t Of(uint8_t value)
{
    return value;
}
constexpr int64_t Of(int8_t value)
{
    return value;
}
constexpr int64_t Of(uint16_t value)
{
    return value;
}
constexpr int64_t Of(int16_t value)
{
    return value;
}
constexpr int64_t Of(uint32_t value)
{
    return value;
}
constexpr int64_t Of(int32_t value)
{
    return value;
}

// The conversion of a float outside the signed 64-bit range is undefined in C++; the file format gives such
// values (and NaN and infinities) the smallest 64-bit value.
inline int64_t Of(float value)
{
    constexpr float kTwoTo63 = 9223372036854775808.0f;
    if (!(value >= -kTwoTo63 && value < kTwoTo63)) // NaN as well
    {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// A wide text adds its count of units, then each of its bytes (little-endian units) as unsigned.
inline int64_t OfWide(std::u16string_view units)
{
    int64_t sum = static_cast<int64_t>(units.size());
    for (char16_t unit : units)
    {
        sum += (unit & 0xFF) + (unit >> 8);
    }
    return sum;
}

// The same sum read from the units' little-endian bytes where they lie in a file (units * 2 bytes).
inline int64_t OfWideBytes(const uint8_t* bytes, size_t units)
{
    int64_t sum = static_cast<int64_t>(units);
    for (size_t i = 0; i < units * 2; ++i)
    {
        sum += bytes[i];
    }
    return sum;
}

// A narrow text adds its length, then each byte as signed.
inline int64_t OfNarrow(std::string_view bytes)
{
    int64_t sum = static_cast<int64_t>(bytes.size());
    for (char byte : bytes)
    {
        sum += static_cast<int8_t>(byte);
    }
    return sum;
}

// Additions wrap modulo 2^64, as the sum of a long file of large values must.
constexpr int64_t Add(int64_t sum, int64_t value)
{
    return static_cast<int64_t>(static_cast<uint64_t>(sum) + static_cast<uint64_t>(value));
}
} // namespace TableSum
