/*
 * Turns a record's single field list into four walks over the same fields: reading, writing,
 * printing and checking limits. The function templates at the end create a visitor and hand it to
 * `T::Fields`, which calls the visitor back with the fields in wire order. Its call operator
 * passes them one by one to `Field`, where the wrapper type picks the overload, and nested records
 * go through the same visitor. What must survive from one field to the next is kept in the
 * visitor: the overrun mark, the pending count, the comma state or the result of the check.
 */
#pragma once
// The reader, writer and describer that walk a record's `Fields` list. Included by the record sources, which
// instantiate them once per record (QM_INSTANTIATE_RECORDS), and by the tests.
#include "GameClient/Network/Records/RecordIO.h"

#include "GameClient/Network/XPacket.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <type_traits>

namespace Rec::Detail
{
template <class T>
struct IsStdArray : std::false_type
{
};
// Matches the unqualified array type only, which is why `Plain` strips const before asking.
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type
{
};

// Tells values sent as they stand from wrappers such as WideField. A wrapper fails this test, so
// the overload written for it is chosen.
template <class T>
concept Plain = std::is_arithmetic_v<std::remove_const_t<T>> || MessageRecord<std::remove_const_t<T>> ||
                IsStdArray<std::remove_const_t<T>>::value;

// A count of 0 or less means none; an unsigned count is taken as it stands.
template <class Count>
std::size_t UsableCount(Count count)
{
    // The byte 0xFF gives 0 as an int8_t count, where it means -1, but 255 as a uint8_t count.
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

class Reader
{
public:
    explicit Reader(XPacket& packet) : m_packet(packet) {}

    // True once a field did not fit in what is left of the message.
    bool Overrun() const { return m_overrun; }

    // The comma fold runs left to right, so the order of the arguments in `Fields` is the order on
    // the wire.
    template <class... F>
    void operator()(F&&... fields)
    {
        (Field(fields), ...);
    }

    template <Plain T>
    void Field(T& value)
    {
        if constexpr (std::is_arithmetic_v<T>)
        {
            if (!m_packet.Read(value))
                m_overrun = true;
        }
        else if constexpr (MessageRecord<T>)
        {
            // The nested record shares this reader, so an overrun inside it also discards the
            // outer record.
            T::Fields(value, *this);
        }
        else
        {
            for (auto& element : value)
                Field(element);
        }
    }

    template <std::size_t N, class S>
    void Field(WideField<N, S> field)
    {
        // Looks at the length without moving the position, so it has to come before ReadWString.
        // For WText<21> the limit is 43 bytes.
        NoteShortText(N * 2 + 1);
        m_packet.ReadWString(field.text, N);
    }

    template <std::size_t N, bool Clear, class S, char Pad>
    void Field(NarrowField<N, Clear, S, Pad> field)
    {
        NoteShortText(N);
        // Clearing first means that a failed read leaves an empty text instead of the earlier one.
        if (Clear)
            field.text.clear();
        // The text keeps what it held when the read fails.
        std::string buffer(N + 1, '\0');
        // Fills at most N of the N + 1 bytes, so the buffer still ends in a zero.
        field.text.copy(buffer.data(), std::min(field.text.size(), N));
        if (!m_packet.ReadString(buffer.data(), buffer.size())) return;
        field.text.assign(buffer.c_str());
        // With N = 6 and the pad '0', a text read as "12" becomes "120000". A failed read has
        // already returned and is not padded.
        if (Pad != '\0' && field.text.size() < N) field.text.resize(N, Pad);
    }

    template <class Count, std::size_t Cap, class V>
    void Field(ListField<Count, Cap, V> field)
    {
        Count count{};
        Field(count);
        ReadElements(field.list, UsableCount(count), Cap);
    }

    template <class Count, Repeat R, class M>
    void Field(KeyedField<Count, R, M> field)
    {
        Count count{};
        Field(count);
        const std::size_t n = UsableCount(count);
        for (std::size_t i = 0; i < n && !m_overrun; ++i)
        {
            typename M::key_type key{};
            typename M::mapped_type value{};
            Field(key);
            Field(value);
            // An entry whose key or value is incomplete is dropped before it can reach the map.
            if (m_overrun)
                return;
            // If key 7 arrives with 1 and then with 2, Replace ends with 2 and KeepFirst with 1.
            if constexpr (R == Repeat::Replace)
                field.map.insert_or_assign(key, std::move(value));
            else
                field.map.emplace(key, std::move(value));
        }
    }

    // Only stores the count. The matching Elements field must come before another CountFirst, even
    // one in a record nested between them, overwrites it.
    template <class Count, class V>
    void Field(CountFirstField<Count, V>)
    {
        Count count{};
        Field(count);
        m_pendingCount = UsableCount(count);
    }

    template <class V>
    void Field(ElementsField<V> field)
    {
        // The count is passed by value, so elements with a count-first list of their own can reuse
        // m_pendingCount during the loop.
        ReadElements(field.list, m_pendingCount, m_pendingCount);
        m_pendingCount = 0;
    }

    // The transform is not undone: a value that is written and read back arrives transformed.
    template <class T, class F>
    void Field(WrittenAsField<T, F> field)
    {
        Field(field.value);
    }

    template <class A, class B>
    void Field(InterleavedField<A, B> field)
    {
        field.ForEach([this](auto& value) { Field(value); });
    }

    template <std::size_t N, class S>
    void Field(FixedTextField<N, S> field)
    {
        std::array<char, N> block{};
        if (!m_packet.ReadBytes(block.data(), N))
            m_overrun = true;
        // The search ends before the last byte, so a block of 8 without any zero gives 7
        // characters.
        field.text.assign(block.data(), std::find(block.begin(), block.end() - 1, '\0'));
    }

private:
    // Each element is read into a fresh record and kept only when it was all there, so a count that claims
    // more than the message holds stops at the end instead of filling memory with empty entries.
    template <class V>
    void ReadElements(V& list, std::size_t count, std::size_t keep)
    {
        // Counts only the elements added here; entries already in the list stay in front of them.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count && !m_overrun; ++i)
        {
            typename V::value_type element{};
            Field(element);
            if (m_overrun)
                return;
            // Elements over the limit are still read, because the next field starts after them. A
            // count of 12 with a Cap of 10 reads twelve and keeps ten.
            if (kept < keep)
            {
                list.push_back(std::move(element));
                ++kept;
            }
        }
    }

    // A text whose length is in range but whose bytes are not all there runs past the end of the message,
    // unlike a length out of range, after which the server's stream goes on.
    void NoteShortText(std::size_t limit)
    {
        const std::size_t remaining = m_packet.GetRemaining();
        if (remaining < 2)
        {
            m_overrun = true;
            return;
        }
        const uint8_t* at = m_packet.GetPayload() + m_packet.GetPosition();
        // Low byte first and signed: the bytes FF FF give -1, which is out of range and so no
        // overrun.
        const auto length = static_cast<int16_t>(at[0] | (at[1] << 8));
        // With a limit of 43 and 10 bytes left, a length of 9 is an overrun, as only 8 bytes
        // follow the prefix. A length of 60 is out of range and leaves the mark alone.
        if (length > 0 && static_cast<std::size_t>(length) <= limit &&
            static_cast<std::size_t>(length) > remaining - 2)
            m_overrun = true;
    }

    XPacket& m_packet;
    // Never cleared once set: the element loops stop on it, and operator>> checks it after the
    // whole walk.
    bool m_overrun = false;
    std::size_t m_pendingCount = 0;
};

// Applies the limits before it writes a count, so that the count matches the elements that follow.
class Writer
{
public:
    explicit Writer(XPacket& packet) : m_packet(packet) {}

    template <class... F>
    void operator()(F&&... fields)
    {
        (Field(fields), ...);
    }

    // An array goes out without a count, since its length is part of the type that the reader uses
    // too.
    template <Plain T>
    void Field(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T>)
            m_packet.Write(value);
        else if constexpr (MessageRecord<T>)
            T::Fields(value, *this);
        else
            for (const auto& element : value)
                Field(element);
    }

    template <std::size_t N, class S>
    void Field(WideField<N, S> field)
    {
        m_packet.WriteWString(std::u16string_view(field.text).substr(0, N));
    }

    template <std::size_t N, bool Clear, class S, char Pad>
    void Field(NarrowField<N, Clear, S, Pad> field)
    {
        m_packet.WriteString(std::string_view(field.text).substr(0, N));
    }

    template <class Count, std::size_t Cap, class V>
    void Field(ListField<Count, Cap, V> field)
    {
        // Twelve elements with a Cap of 10 send the count 10 and the first ten. Cap must fit in
        // Count, as the default does, or the cast would change the number.
        const std::size_t n = std::min(field.list.size(), Cap);
        m_packet.Write(static_cast<Count>(n));
        WriteElements(field.list, n);
    }

    template <class Count, Repeat R, class M>
    void Field(KeyedField<Count, R, M> field)
    {
        // An int8_t count allows 127 entries. The map is ordered, so the entries left out are
        // those with the last keys.
        const std::size_t n =
            std::min(field.map.size(), static_cast<std::size_t>(std::numeric_limits<Count>::max()));
        m_packet.Write(static_cast<Count>(n));
        auto entry = field.map.begin();
        for (std::size_t i = 0; i < n; ++i, ++entry)
        {
            Field(entry->first);
            Field(entry->second);
        }
    }

    template <class Count, class V>
    void Field(CountFirstField<Count, V> field)
    {
        // Kept so that Elements sends the number announced here: 130 items with an int8_t count
        // give 127 in both places.
        m_pendingCount =
            std::min(field.list.size(), static_cast<std::size_t>(std::numeric_limits<Count>::max()));
        m_packet.Write(static_cast<Count>(m_pendingCount));
    }

    template <class V>
    void Field(ElementsField<V> field)
    {
        WriteElements(field.list, std::min(m_pendingCount, field.list.size()));
        m_pendingCount = 0;
    }

    template <class T, class F>
    void Field(WrittenAsField<T, F> field)
    {
        // The transform's return type decides how many bytes are sent, so it must be as wide as
        // the field the reader takes.
        const auto value = field.transform(field.value);
        Field(value);
    }

    template <class A, class B>
    void Field(InterleavedField<A, B> field)
    {
        field.ForEach([this](auto& value) { Field(value); });
    }

    template <std::size_t N, class S>
    void Field(FixedTextField<N, S> field)
    {
        std::array<char, N> block{};
        // Stops one byte short to keep a closing zero: ten characters in a block of 8 go out as
        // seven and a zero.
        field.text.copy(block.data(), std::min(field.text.size(), N - 1));
        m_packet.WriteBytes(block.data(), N);
    }

private:
    template <class V>
    void WriteElements(const V& list, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            Field(list[i]);
    }

    XPacket& m_packet;
    std::size_t m_pendingCount = 0;
};

// Prints the values in wire order: numbers as they are, texts in quotes, lists and nested records in braces.
class Describer
{
public:
    const std::string& Text() const { return m_text; }

    template <class... F>
    void operator()(F&&... fields)
    {
        // Opening a bracket sets m_first, so the first value inside gets no comma; closing it
        // clears m_first, so whatever follows does. The values 5 and "Bob" give {5, "Bob"}.
        m_text += '{';
        m_first = true;
        (Field(fields), ...);
        m_text += '}';
        m_first = false;
    }

    template <Plain T>
    void Field(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T>)
            Number(value);
        else if constexpr (MessageRecord<T>)
        {
            // The separator is added before the brace, because the call operator adds none itself.
            Separate();
            // Tests only whether kLogHidden is declared, so a record that sets it to false is
            // hidden as well.
            if constexpr (requires { T::kLogHidden; })
                m_text += "{hidden}";
            else
                T::Fields(value, *this);
        }
        else
            Sequence(value);
    }

    template <std::size_t N, class S>
    void Field(WideField<N, S> field)
    {
        Quoted(OS::Utf16ToUtf8(field.text));
    }

    template <std::size_t N, bool Clear, class S, char Pad>
    void Field(NarrowField<N, Clear, S, Pad> field)
    {
        Quoted(field.text);
    }

    template <class Count, std::size_t Cap, class V>
    void Field(ListField<Count, Cap, V> field)
    {
        Sequence(field.list);
    }

    template <class Count, Repeat R, class M>
    void Field(KeyedField<Count, R, M> field)
    {
        // Keys and values share one flat list: 1 with 10 and 2 with 20 print as [1, 10, 2, 20].
        Separate();
        m_text += '[';
        m_first = true;
        for (const auto& [key, value] : field.map)
        {
            Field(key);
            Field(value);
        }
        m_text += ']';
        m_first = false;
    }

    template <class Count, class V>
    void Field(CountFirstField<Count, V> field)
    {
        // Prints the full size of the list, even where the writer would limit the count.
        Number(field.list.size());
    }

    template <class V>
    void Field(ElementsField<V> field)
    {
        Sequence(field.list);
    }

    template <class T, class F>
    void Field(WrittenAsField<T, F> field)
    {
        // Prints the value the record holds, before the transform.
        Field(field.value);
    }

    template <class A, class B>
    void Field(InterleavedField<A, B> field)
    {
        field.ForEach([this](auto& value) { Field(value); });
    }

    template <std::size_t N, class S>
    void Field(FixedTextField<N, S> field)
    {
        Quoted(field.text);
    }

private:
    void Separate()
    {
        if (!m_first)
            m_text += ", ";
        m_first = false;
    }

    template <class T>
    void Number(T value)
    {
        Separate();
        // The longest 64-bit integer takes 20 characters, so the conversion has room to spare and
        // its error code is not consulted.
        char buffer[32];
        const auto result = [&] {
            if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t>)
                return std::to_chars(buffer, buffer + sizeof(buffer), static_cast<int>(value));
            else
                return std::to_chars(buffer, buffer + sizeof(buffer), value);
        }();
        m_text.append(buffer, result.ptr);
    }

    void Quoted(std::string_view text)
    {
        Separate();
        m_text += '"';
        m_text += text;
        m_text += '"';
    }

    template <class V>
    void Sequence(const V& elements)
    {
        // Elements that are records bring their own braces: two pairs print as [{1, 2}, {3, 4}].
        Separate();
        m_text += '[';
        m_first = true;
        for (const auto& element : elements)
            Field(element);
        m_text += ']';
        m_first = false;
    }

    std::string m_text;
    bool m_first = true;
};

// Whether every text fits the field it is sent in. The writer cuts an over-long text to its field; a request
// refuses it instead, so that no player's text reaches the server altered.
class LimitCheck
{
public:
    bool Fits() const { return m_fits; }

    template <class... F>
    void operator()(F&&... fields)
    {
        (Field(fields), ...);
    }

    // Numbers have no length to check and fall through; records and arrays are opened for the
    // texts inside them.
    template <Plain T>
    void Field(const T& value)
    {
        if constexpr (MessageRecord<T>)
            T::Fields(value, *this);
        else if constexpr (IsStdArray<T>::value)
            Elements(value);
    }

    template <std::size_t N, class S>
    void Field(WideField<N, S> field)
    {
        // Compares characters, not bytes, with the same N at which Writer cuts the text.
        Limit(field.text.size(), N);
    }

    template <std::size_t N, bool Clear, class S, char Pad>
    void Field(NarrowField<N, Clear, S, Pad> field)
    {
        Limit(field.text.size(), N);
    }

    template <class Count, std::size_t Cap, class V>
    void Field(ListField<Count, Cap, V> field)
    {
        Limit(field.list.size(), Cap);
        // A list within its Cap can still hold a record with an over-long text.
        Elements(field.list);
    }

    template <class Count, Repeat R, class M>
    void Field(KeyedField<Count, R, M> field)
    {
        Limit(field.map.size(), static_cast<std::size_t>(std::numeric_limits<Count>::max()));
        for (const auto& [key, value] : field.map)
            Field(value);
    }

    // Checks the number of elements only; their contents are checked where the Elements field
    // stands.
    template <class Count, class V>
    void Field(CountFirstField<Count, V> field)
    {
        Limit(field.list.size(), static_cast<std::size_t>(std::numeric_limits<Count>::max()));
    }

    template <class V>
    void Field(ElementsField<V> field)
    {
        Elements(field.list);
    }

    // A transformed value is not examined and cannot make the check fail.
    template <class T, class F>
    void Field(WrittenAsField<T, F>)
    {
    }

    template <class A, class B>
    void Field(InterleavedField<A, B> field)
    {
        field.ForEach([this](auto& value) { Field(value); });
    }

    template <std::size_t N, class S>
    void Field(FixedTextField<N, S> field)
    {
        // One less than the block, for the closing zero: a block of 8 takes 7 characters.
        Limit(field.text.size(), N - 1);
    }

private:
    void Limit(std::size_t size, std::size_t limit)
    {
        if (size > limit)
            m_fits = false;
    }

    template <class V>
    void Elements(const V& elements)
    {
        for (const auto& element : elements)
            Field(element);
    }

    // Only goes from true to false, so one value over its limit decides the result whatever
    // follows.
    bool m_fits = true;
};
} // namespace Rec::Detail

template <MessageRecord T>
XPacket& operator>>(XPacket& packet, T& record)
{
    Rec::Detail::Reader reader(packet);
    T::Fields(record, reader);
    // The reset also drops what the record held before the call, not just the fields read by it.
    if (reader.Overrun())
        record = T{};
    return packet;
}

template <MessageRecord T>
XPacket& operator<<(XPacket& packet, const T& record)
{
    Rec::Detail::Writer writer(packet);
    T::Fields(record, writer);
    return packet;
}

template <MessageRecord T>
bool ReadRecord(XPacket& packet, T& record)
{
    // Asks the packet's flag, not the reader's overrun mark. A text out of range gives false,
    // though the record is not reset for it.
    return !(packet >> record).HasError();
}

template <MessageRecord T>
std::string DescribeRecord(const T& record)
{
    // Tested here as well, because a record described on its own does not pass through
    // Describer::Field.
    if constexpr (requires { T::kLogHidden; })
        return "{hidden}";
    else
    {
        Rec::Detail::Describer describer;
        T::Fields(record, describer);
        return describer.Text();
    }
}

namespace Rec
{
// Whether the fields, as a request would send them, fit their limits.
template <class... F>
bool FieldsFit(const F&... fields)
{
    // No record supplies the wrappers here, so the caller must: a bare std::u16string matches no
    // Field overload and does not compile.
    Rec::Detail::LimitCheck check;
    check(fields...);
    return check.Fits();
}

// The fields' values in wire order, as DescribeRecord prints a record's.
template <class... F>
std::string DescribeFields(const F&... fields)
{
    // A record passed as a field still prints {hidden} if it declares kLogHidden; single values
    // and texts are printed as they are.
    Rec::Detail::Describer describer;
    describer(fields...);
    return describer.Text();
}
} // namespace Rec

// Instantiates the reader, writer and describer of each record of a family list, in that family's source.
#define QM_INSTANTIATE_RECORD(T)                                                                               \
    template XPacket& operator>> <T>(XPacket&, T&);                                                            \
    template XPacket& operator<< <T>(XPacket&, const T&);                                                      \
    template bool ReadRecord<T>(XPacket&, T&);                                                                 \
    template std::string DescribeRecord<T>(const T&);
