/*
 * Appends one slot to a record's layout, turning the field's address into its byte distance from
 * the record's start.
 */
#include "GameClient/Table/TableFields.h"

namespace TableFields
{
void AddSlot(FieldLayout& layout, FieldKind kind, uint16_t limit, const void* record, const void* field)
{
    const auto offset = static_cast<uint32_t>(static_cast<const char*>(field) - static_cast<const char*>(record));
    layout.push_back(FieldSlot{kind, limit, offset});
}
} // namespace TableFields
