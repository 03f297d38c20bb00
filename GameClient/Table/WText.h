#pragma once
// A wide text field of a table record: UTF-16 as the file holds it, with the longest count the file may give
// for it. A count above the limit is skipped by the reader, so the limit is part of the file format.
#include <cstdint>
#include <string>

template <uint16_t Limit> struct WText : std::u16string
{
    static_assert(Limit > 0 && Limit <= 2047, "the reader's text buffers hold at most 2047 units");
    static constexpr uint16_t kLimit = Limit;

    using std::u16string::basic_string;
    using std::u16string::operator=;
};
