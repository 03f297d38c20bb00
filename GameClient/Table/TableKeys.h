#pragma once
// The key type of every table (the type of its record's first field), its place in the load order, and the
// type its look-ups take: a 32-bit id cut to the key's width, signed for the two tables whose keys are signed.
#include "GameClient/Table/Fwd.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

enum class TableId : uint16_t
{
#define TABLE(Name, Key) Name,
#include "GameClient/Table/TableList.inc"
#undef TABLE
    Count
};

template <class Record> struct TableKey;

#define TABLE(Name, Key)                                                                                               \
    template <> struct TableKey<Name>                                                                                  \
    {                                                                                                                  \
        using Type = Key;                                                                                              \
        static constexpr size_t kIndex = static_cast<size_t>(TableId::Name);                                           \
    };
#include "GameClient/Table/TableList.inc"
#undef TABLE

template <class Record> using TableKeyType = typename TableKey<Record>::Type;

template <class Record>
using TableLookupKey = std::conditional_t<std::is_signed_v<TableKeyType<Record>>, int32_t, uint32_t>;

// Every key widened to 64 bits keeps its own order: unsigned keys stay positive, signed keys keep their sign.
template <class Record> constexpr int64_t TableMapKey(TableLookupKey<Record> id)
{
    return static_cast<int64_t>(static_cast<TableKeyType<Record>>(id));
}
