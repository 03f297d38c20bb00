#pragma once
// A table text's units taken from the file eight at a time (SSE2, which every x86-64 processor has): one 16-byte
// load copies them, finds the terminator and sums their bytes, where a unit at a time cost about thirteen
// instructions. The load and the store reach past the text's units, by up to 14 bytes of the source and 7 units of
// the destination; the reader's buffer and the table's text block are made that much longer (kLoadSlackBytes).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include <emmintrin.h>

namespace TableTextUnits
{
constexpr size_t kUnitsPerLoad = 8;
// What a text's read may touch past its last unit, in bytes: a whole load past the last unit's first byte.
constexpr size_t kLoadSlackBytes = kUnitsPerLoad * sizeof(char16_t);

struct Units
{
    size_t length;   // units before the first terminator (all of them without one)
    uint64_t bytes;  // the sum of every unit's two bytes, those after a terminator too
};

// 16 bytes of ones then 16 of zeros: the 16 bytes from (16 - n) on keep the first n bytes of a load.
alignas(32) inline constexpr uint8_t kLeadingBytes[32] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
};

// The load of 8 units from `done` on, copied to `to`; adds the bytes of those before `count` to `sums` and gives
// the mask of its terminators (two bits a unit) among them.
[[gnu::always_inline]] inline uint32_t CopyLoad(const uint8_t* from, char16_t* to, size_t done, size_t count,
                                               __m128i& sums)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done * sizeof(char16_t)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + done), units);
    const size_t inText = std::min(count - done, kUnitsPerLoad) * sizeof(char16_t);
    const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLeadingBytes + kLoadSlackBytes - inText));
    sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(units, keep), zero));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(units, zero), keep)));
}

// Copies `count` units (count >= 1) from `from` (unaligned little-endian bytes) to `to`, and gives the length up to
// the first terminator and the sum of the units' bytes. Reads up to 14 bytes past `from + 2 * count` and writes up
// to 7 units past `to + count`; the bytes read past the units change nothing given back. Most texts take the first
// load alone, whose two sums fit in 16 bits each.
[[gnu::always_inline]] inline Units CopyAndSum(const uint8_t* from, char16_t* to, size_t count)
{
    __m128i sums = _mm_setzero_si128();
    const uint32_t ends = CopyLoad(from, to, 0, count, sums);
    // Bit 16 stands for a first load without a terminator: length 8, or the count if it is less.
    size_t length = std::min(count, static_cast<size_t>(std::countr_zero(ends | 0x10000u)) / 2);
    if (count <= kUnitsPerLoad) [[likely]]
        return Units{length, static_cast<uint64_t>(_mm_cvtsi128_si32(sums)) +
                                 static_cast<uint64_t>(_mm_extract_epi16(sums, 4))};
    for (size_t done = kUnitsPerLoad; done < count; done += kUnitsPerLoad)
    {
        // Until a terminator is found the length is where this load begins; the first found is the text's end.
        const uint32_t more = CopyLoad(from, to, done, count, sums);
        if (length == done)
            length = std::min(count, done + static_cast<size_t>(std::countr_zero(more | 0x10000u)) / 2);
    }
    sums = _mm_add_epi64(sums, _mm_unpackhi_epi64(sums, sums));
    return Units{length, static_cast<uint64_t>(_mm_cvtsi128_si64(sums))};
}
} // namespace TableTextUnits
