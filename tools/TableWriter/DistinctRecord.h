#pragma once
// Records whose fields all hold values of their own, for round trips through the writer and the reader.
#include "GameClient/Table/TableFields.h"

#include <cstdint>
#include <string>
#include <type_traits>

// Gives every field of the record a value of its own: numbers that differ from field to field (many with the
// top bit set, so a wrong signedness shows), fractional floats and short non-ASCII texts.
template <class Record> Record DistinctRecord(uint32_t seed)
{
    Record record{};
    uint32_t index = 0;
    TableFields::ForEach(record,
                         [&](auto& field)
                         {
                             using Field = std::remove_reference_t<decltype(field)>;
                             const uint32_t value = 0x81u + index * 37u + seed * 1009u;
                             if constexpr (std::is_floating_point_v<Field>)
                             {
                                 field = static_cast<float>(index) + 0.25f * static_cast<float>(seed % 4) - 7.5f;
                             }
                             else if constexpr (std::is_arithmetic_v<Field>)
                             {
                                 field = static_cast<Field>(value * 0x01010101u);
                             }
                             else
                             {
                                 field.assign(u"\u00e9" + std::u16string(1, static_cast<char16_t>(u'A' + index % 26)) +
                                              std::u16string(1, static_cast<char16_t>(0x4E00 + value % 512)));
                             }
                             ++index;
                         });
    return record;
}
