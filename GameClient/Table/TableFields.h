#pragma once
// Walks a table record's fields in file order. A record lists its members once, in its static `Fields`;
// runs of one kind are std::array members and are walked element by element.
#include <array>
#include <cstddef>
#include <type_traits>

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

// The number of fields in the file, each element of a run counted.
template <class Record> size_t Count()
{
    Record record{};
    size_t count = 0;
    ForEach(record, [&count](auto&) { ++count; });
    return count;
}
} // namespace TableFields
