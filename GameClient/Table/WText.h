#pragma once
// A wide text field of a table record: UTF-16 as the file holds it, with the longest count the file may give
// for it. A count above the limit is skipped by the reader, so the limit is part of the file format.
#include "GameClient/Table/TableText.h"

#include <cstdint>

template <uint16_t Limit> struct WText : TableText
{
    static_assert(Limit > 0 && Limit <= 2047, "the reader's text buffers hold at most 2047 units");
    static constexpr uint16_t kLimit = Limit;

    using TableText::TableText;
    using TableText::operator=;
};
