#pragma once
// Records whose fields all hold values of their own, for round trips through the writer and the reader.
#include "GameClient/Table/TableFields.h"

#include <cstdint>

// Gives every field a value of its own: numbers that differ from field to field (many with the top bit set,
// so a wrong signedness shows), fractional floats and short non-ASCII texts.
void FillDistinct(void* record, const TableFields::FieldLayout& layout, uint32_t seed);

template <class Record> Record DistinctRecord(uint32_t seed)
{
    Record record{};
    FillDistinct(&record, TableFields::LayoutOf<Record>(), seed);
    return record;
}
