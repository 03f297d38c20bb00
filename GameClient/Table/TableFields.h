#pragma once
// Walks a table record's fields in file order. A record lists its members once, in its static `Fields`;
// runs of one kind are std::array members and are walked element by element. The layout of a record (kind,
// text limit and place of every field) is built once from that list, so that reading, writing and parsing
// are one loop for all records instead of code for every field of two hundred record types.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

template <uint16_t Limit> struct WText;

namespace TableFields
{
template <class T> struct IsArray : std::false_type
{
};
template <class T, size_t N> struct IsArray<std::array<T, N>> : std::true_type
{
};

template <class Field, class Fn> void VisitField(Field& field, Fn& fn)
{
    if constexpr (IsArray<std::remove_const_t<Field>>::value)
    {
        for (auto& element : field)
        {
            fn(element);
        }
    }
    else
    {
        fn(field);
    }
}

// Calls fn(field) for every field of the record, in file order; works on const records too.
template <class Record, class Fn> void ForEach(Record& record, Fn&& fn)
{
    auto io = [&fn](auto&... fields) { (VisitField(fields, fn), ...); };
    std::remove_const_t<Record>::Fields(record, io);
}

enum class FieldKind : uint8_t
{
    Byte,
    SignedByte,
    Short,
    SignedShort,
    Int,
    SignedInt,
    Float,
    WideText,
};

struct FieldSlot
{
    FieldKind kind;
    uint16_t limit;  // the longest text, for wide texts
    uint32_t offset; // bytes from the start of the record
};

using FieldLayout = std::vector<FieldSlot>;

template <class T> struct KindOf;
template <> struct KindOf<uint8_t> : std::integral_constant<FieldKind, FieldKind::Byte>
{
};
template <> struct KindOf<int8_t> : std::integral_constant<FieldKind, FieldKind::SignedByte>
{
};
template <> struct KindOf<uint16_t> : std::integral_constant<FieldKind, FieldKind::Short>
{
};
template <> struct KindOf<int16_t> : std::integral_constant<FieldKind, FieldKind::SignedShort>
{
};
template <> struct KindOf<uint32_t> : std::integral_constant<FieldKind, FieldKind::Int>
{
};
template <> struct KindOf<int32_t> : std::integral_constant<FieldKind, FieldKind::SignedInt>
{
};
template <> struct KindOf<float> : std::integral_constant<FieldKind, FieldKind::Float>
{
};
template <uint16_t Limit> struct KindOf<WText<Limit>> : std::integral_constant<FieldKind, FieldKind::WideText>
{
};

template <class T> constexpr uint16_t LimitOf()
{
    if constexpr (KindOf<T>::value == FieldKind::WideText)
    {
        return T::kLimit;
    }
    return 0;
}

void AddSlot(FieldLayout& layout, FieldKind kind, uint16_t limit, const void* record, const void* field);

// The record's fields in file order; a wide text's slot points at its TableText.
template <class Record> const FieldLayout& LayoutOf()
{
    static const FieldLayout layout = []
    {
        FieldLayout slots;
        const Record record{};
        ForEach(record,
                [&](const auto& field)
                {
                    using Field = std::remove_cvref_t<decltype(field)>;
                    AddSlot(slots, KindOf<Field>::value, LimitOf<Field>(), &record, &field);
                });
        return slots;
    }();
    return layout;
}

template <class T> T& FieldAt(void* record, const FieldSlot& slot)
{
    return *reinterpret_cast<T*>(static_cast<char*>(record) + slot.offset);
}
template <class T> const T& FieldAt(const void* record, const FieldSlot& slot)
{
    return *reinterpret_cast<const T*>(static_cast<const char*>(record) + slot.offset);
}

} // namespace TableFields
