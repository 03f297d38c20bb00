#pragma once
// How a message record describes itself. Each record lists its fields once, in wire order, in a static
// `Fields` function; that one list drives the reader, the writer, the request log and the tests:
//
//     struct STNameResult
//     {
//         int32_t value = 0;
//         std::u16string name;
//         static constexpr auto Fields = [](auto& r, auto& io) { io(r.value, Rec::WText<21>(r.name)); };
//         bool operator==(const STNameResult&) const = default;
//     };
//
// A field's C++ type is its wire kind: int8_t/uint8_t one byte, int16_t/uint16_t two, int32_t/uint32_t four,
// int64_t/uint64_t eight (low word first), float four; a std::array is that many elements back to back; a
// nested record is its own fields. Texts, lists and keyed lists name their limit and count width through
// the small wrappers below. The byte work itself is XPacket's; the machinery lives in RecordIOImpl.h, which
// only the record sources and the tests include.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

class XPacket;

template <class T>
concept MessageRecord = requires { T::Fields; };

// Reads the record in wire order. A text out of range sets the packet's error flag and the reading goes on, as
// the server expects; a record that runs past the end of the message comes back in its constructed state, so
// no caller sees a mix of read and unread fields. Returns the packet.
template <MessageRecord T>
XPacket& operator>>(XPacket& packet, T& record);
// Appends the record in wire order. Returns the packet.
template <MessageRecord T>
XPacket& operator<<(XPacket& packet, const T& record);
// The reader for handlers: false when the packet's error flag is set after the read.
template <MessageRecord T>
bool ReadRecord(XPacket& packet, T& record);
// The record's values in wire order, for the request log; records that carry log-in data print nothing.
template <MessageRecord T>
std::string DescribeRecord(const T& record);

namespace Rec
{
// What a keyed list does with a key that arrives twice.
enum class Repeat
{
    Replace,
    KeepFirst,
};

// A wide text of at most N characters: read with a limit of 2N + 1 bytes (otherwise the text becomes "0" and
// the error flag is set, and the bytes are not skipped); written with its own length, cut to N characters.
template <std::size_t N, class S>
struct WideField
{
    S& text;
};
template <std::size_t N, class S>
constexpr WideField<N, S> WText(S& text)
{
    return {text};
}

// A narrow text of 1 to N bytes. A failed read leaves the previous text (the record's default for a fresh
// record); with Clear the text is emptied before the read; with a Pad character a shorter text read is filled up
// to N with it.
template <std::size_t N, bool Clear, class S, char Pad = '\0'>
struct NarrowField
{
    S& text;
};
template <std::size_t N, class S>
constexpr NarrowField<N, false, S> Text(S& text)
{
    return {text};
}
template <std::size_t N, class S>
constexpr NarrowField<N, true, S> ClearedText(S& text)
{
    return {text};
}
// A text of exactly N digits, one per place (the brooch sockets of an item): a shorter text read is filled with '0'.
template <std::size_t N, class S>
constexpr NarrowField<N, false, S, '0'> DigitText(S& text)
{
    return {text};
}

// A count of type Count, then the elements. A count of 0 or less reads none; the reader consumes every
// element on the wire but keeps at most Cap, and the writer sends at most Cap (the count says how many).
template <class Count, std::size_t Cap, class V>
struct ListField
{
    V& list;
};
template <class Count, std::size_t Cap = static_cast<std::size_t>(std::numeric_limits<Count>::max()), class V>
constexpr ListField<Count, Cap, V> List(V& list)
{
    return {list};
}

// A count, then per entry the key and the value, into an ordered map.
template <class Count, Repeat R, class M>
struct KeyedField
{
    M& map;
};
template <class Count, Repeat R = Repeat::Replace, class M>
constexpr KeyedField<Count, R, M> KeyedList(M& map)
{
    return {map};
}

// A list whose count travels ahead of other fields: CountFirst where the count stands, Elements where the
// elements follow.
template <class Count, class V>
struct CountFirstField
{
    V& list;
};
template <class Count, class V>
constexpr CountFirstField<Count, V> CountFirst(V& list)
{
    return {list};
}
template <class V>
struct ElementsField
{
    V& list;
};
template <class V>
constexpr ElementsField<V> Elements(V& list)
{
    return {list};
}

// A field that the writer sends transformed (the reader takes it as it stands): WrittenAs(r.yaw, ToPositiveYaw).
template <class T, class F>
struct WrittenAsField
{
    T& value;
    F transform;
};
template <class T, class F>
constexpr WrittenAsField<T, F> WrittenAs(T& value, F transform)
{
    return {value, transform};
}

// The fields of a base record, inside a derived record's list.
template <class B, class D>
constexpr auto& AsBase(D& record)
{
    if constexpr (std::is_const_v<D>)
        return static_cast<const B&>(record);
    else
        return static_cast<B&>(record);
}

// Two arrays of one length sent element by element in turn: a[0], b[0], a[1], b[1], ...
template <class A, class B>
struct InterleavedField
{
    A& first;
    B& second;

    template <class F>
    void ForEach(F&& visit) const
    {
        for (std::size_t i = 0; i < first.size(); ++i)
        {
            visit(first[i]);
            visit(second[i]);
        }
    }
};
template <class A, class B>
constexpr InterleavedField<A, B> Interleaved(A& first, B& second)
{
    static_assert(std::tuple_size_v<std::remove_const_t<A>> == std::tuple_size_v<std::remove_const_t<B>>);
    return {first, second};
}

// A zero-terminated text in a block of exactly N bytes (at most N - 1 characters, the rest zeros).
template <std::size_t N, class S>
struct FixedTextField
{
    S& text;
};
template <std::size_t N, class S>
constexpr FixedTextField<N, S> FixedText(S& text)
{
    return {text};
}

// Longest narrow text a write can carry (its 16-bit length must stay positive), for texts whose readers set
// no limit of their own.
inline constexpr std::size_t kAnyLength = 32767;
inline constexpr std::size_t kAnyWideLength = 16383;
} // namespace Rec

// The field list and the comparison of a record, in one line: QM_RECORD(STNameResult, r.value, Rec::WText<21>(r.name)).
#define QM_RECORD(Type, ...)                                                                                   \
    static constexpr auto Fields = [](auto& r, auto& io) { io(__VA_ARGS__); };                                 \
    bool operator==(const Type&) const = default
