#pragma once
// Gives every field of a record a value of its own (numbers counting up, short texts, two entries per list),
// walking the same field list as the reader and the writer.
#include "GameClient/Network/Records/RecordIO.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace RecordTest
{
class Filler
{
public:
    template <class... F>
    void operator()(F&&... fields)
    {
        (Field(fields), ...);
    }

    template <class T>
        requires std::is_arithmetic_v<T> || MessageRecord<T>
    void Field(T& value)
    {
        if constexpr (MessageRecord<T>)
            T::Fields(value, *this);
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<T>(Next()) + 0.5f;
        else
            value = static_cast<T>(Next() % 100 + 1);
    }

    template <class E, std::size_t N>
    void Field(std::array<E, N>& values)
    {
        for (auto& value : values)
            Field(value);
    }

    template <std::size_t N, class S>
    void Field(Rec::WideField<N, S> field)
    {
        const std::string text = "w" + std::to_string(Next());
        field.text.assign(text.begin(), text.begin() + std::min(text.size(), N));
    }

    template <std::size_t N, bool Clear, class S, char Pad>
    void Field(Rec::NarrowField<N, Clear, S, Pad> field)
    {
        const std::string text = "t" + std::to_string(Next());
        field.text = text.substr(0, N);
        // A padded text reads back at its full length.
        if (Pad != '\0') field.text.resize(N, Pad);
    }

    template <class Count, std::size_t Cap, class V>
    void Field(Rec::ListField<Count, Cap, V> field)
    {
        AddElements(field.list, std::min<std::size_t>(2, Cap));
    }

    template <class Count, Rec::Repeat R, class M>
    void Field(Rec::KeyedField<Count, R, M> field)
    {
        for (int i = 0; i < 2; ++i)
        {
            typename M::key_type key{};
            typename M::mapped_type value{};
            Field(key);
            Field(value);
            field.map.emplace(key, value);
        }
    }

    template <class Count, class V>
    void Field(Rec::CountFirstField<Count, V>)
    {
    }

    template <class V>
    void Field(Rec::ElementsField<V> field)
    {
        AddElements(field.list, 2);
    }

    template <class T, class F>
    void Field(Rec::WrittenAsField<T, F> field)
    {
        Field(field.value);
    }

    template <class A, class B>
    void Field(Rec::InterleavedField<A, B> field)
    {
        field.ForEach([this](auto& value) { Field(value); });
    }

    template <std::size_t N, class S>
    void Field(Rec::FixedTextField<N, S> field)
    {
        field.text = ("f" + std::to_string(Next())).substr(0, N - 1);
    }

private:
    template <class V>
    void AddElements(V& list, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
        {
            typename V::value_type element{};
            Field(element);
            list.push_back(element);
        }
    }

    int Next() { return ++m_next; }

    int m_next = 0;
};

template <MessageRecord T>
T Filled()
{
    T record{};
    Filler filler;
    T::Fields(record, filler);
    return record;
}
} // namespace RecordTest
