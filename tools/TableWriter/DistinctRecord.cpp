/*
 * Fills a record through its layout with values computed from the field's position and the seed,
 * so the same inputs give the same record again. The position advances for every slot whatever its
 * kind, which makes a value depend on where the field stands.
 */
#include "tools/TableWriter/DistinctRecord.h"

#include "GameClient/Table/TableText.h"

#include <string>

void FillDistinct(void* record, const TableFields::FieldLayout& layout, uint32_t seed)
{
    using TableFields::FieldAt;
    using TableFields::FieldKind;
    uint32_t index = 0;
    for (const TableFields::FieldSlot& slot : layout)
    {
        // The multiplication repeats the pattern in all four bytes, so narrow and wide fields both
        // get a high bit: the first field with seed 0 gives 0x81818181, which is -127 as a signed
        // byte.
        const uint32_t value = (0x81u + index * 37u + seed * 1009u) * 0x01010101u;
        switch (slot.kind)
        {
        case FieldKind::Byte:
            FieldAt<uint8_t>(record, slot) = static_cast<uint8_t>(value);
            break;
        case FieldKind::SignedByte:
            FieldAt<int8_t>(record, slot) = static_cast<int8_t>(value);
            break;
        case FieldKind::Short:
            FieldAt<uint16_t>(record, slot) = static_cast<uint16_t>(value);
            break;
        case FieldKind::SignedShort:
            FieldAt<int16_t>(record, slot) = static_cast<int16_t>(value);
            break;
        case FieldKind::Int:
            FieldAt<uint32_t>(record, slot) = value;
            break;
        case FieldKind::SignedInt:
            FieldAt<int32_t>(record, slot) = static_cast<int32_t>(value);
            break;
        case FieldKind::Float:
            // Quarter steps are exact in binary, so values can be compared for equality: index 8
            // with seed 1 gives 0.75.
            FieldAt<float>(record, slot) = static_cast<float>(index) + 0.25f * static_cast<float>(seed % 4) - 7.5f;
            break;
        case FieldKind::WideText:
            FieldAt<TableText>(record, slot) = std::u16string{u'\u00e9', static_cast<char16_t>(u'A' + index % 26),
                                                                   static_cast<char16_t>(0x4E00 + value % 512)};
            break;
        }
        ++index;
    }
}
