#pragma once
// A message record as the protocol peer writes it: the record's own field list (its `Fields`) walked with the
// peer's byte writer, so that a test sends a message as the record that its handler reads, without the client's
// XPacket and without spelling the bytes out one by one; and a request the peer received, read back as the record
// the client wrote it from.
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "tests/Support/ProtocolPeer.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace Testing
{
namespace Detail
{
template <class T> struct IsArray : std::false_type
{
};
template <class E, std::size_t N> struct IsArray<std::array<E, N>> : std::true_type
{
};

class PeerRecordWriter
{
public:
    explicit PeerRecordWriter(PeerFields& out) : m_out(out) {}

    template <class... F> void operator()(F&&... fields) { (Field(fields), ...); }

    template <class T>
    requires std::is_arithmetic_v<T> || MessageRecord<T> || IsArray<T>::value void Field(const T& value)
    {
        if constexpr (std::is_floating_point_v<T>)
            m_out.F32(static_cast<float>(value));
        else if constexpr (std::is_arithmetic_v<T>)
            Number(value);
        else if constexpr (MessageRecord<T>)
            T::Fields(value, *this);
        else
            for (const auto& element : value)
                Field(element);
    }

    template <std::size_t N, class S> void Field(Rec::WideField<N, S> field)
    {
        m_out.WStr(std::u16string_view(field.text).substr(0, N));
    }

    template <std::size_t N, bool Clear, class S, char Pad> void Field(Rec::NarrowField<N, Clear, S, Pad> field)
    {
        m_out.Str(std::string_view(field.text).substr(0, N));
    }

    template <class Count, std::size_t Cap, class V> void Field(Rec::ListField<Count, Cap, V> field)
    {
        const std::size_t n = std::min(field.list.size(), Cap);
        Number(static_cast<Count>(n));
        for (std::size_t i = 0; i < n; ++i)
            Field(field.list[i]);
    }

    template <class Count, Rec::Repeat R, class M> void Field(Rec::KeyedField<Count, R, M> field)
    {
        Number(static_cast<Count>(field.map.size()));
        for (const auto& [key, value] : field.map)
        {
            Field(key);
            Field(value);
        }
    }

    template <class Count, class V> void Field(Rec::CountFirstField<Count, V> field)
    {
        m_pendingCount = field.list.size();
        Number(static_cast<Count>(m_pendingCount));
    }

    template <class V> void Field(Rec::ElementsField<V> field)
    {
        for (std::size_t i = 0; i < std::min(m_pendingCount, field.list.size()); ++i)
            Field(field.list[i]);
        m_pendingCount = 0;
    }

    template <class T, class F> void Field(Rec::WrittenAsField<T, F> field) { Field(field.transform(field.value)); }

    template <class A, class B> void Field(Rec::InterleavedField<A, B> field)
    {
        field.ForEach([this](const auto& value) { Field(value); });
    }

    template <std::size_t N, class S> void Field(Rec::FixedTextField<N, S> field)
    {
        std::vector<uint8_t> block(N, 0);
        std::memcpy(block.data(), field.text.data(), std::min(field.text.size(), N - 1));
        m_out.Raw(block);
    }

private:
    template <class T> void Number(T value)
    {
        if constexpr (sizeof(T) == 1)
            m_out.U8(static_cast<uint8_t>(value));
        else if constexpr (sizeof(T) == 2)
            m_out.U16(static_cast<uint16_t>(value));
        else if constexpr (sizeof(T) == 4)
            m_out.U32(static_cast<uint32_t>(value));
        else
            m_out.U64(static_cast<uint64_t>(value));
    }

    PeerFields& m_out;
    std::size_t m_pendingCount = 0;
};
} // namespace Detail

// The record's fields in wire order, as a server writes them.
template <MessageRecord T> PeerFields PeerRecord(const T& record)
{
    PeerFields fields;
    Detail::PeerRecordWriter writer(fields);
    T::Fields(record, writer);
    return fields;
}

namespace Detail
{
// Reads the fields in order as the client's reader does; `rest` becomes the bytes left after them.
template <class... T> bool ReadPeerFields(const PeerMessage& message, std::size_t& rest, T&... fields)
{
    XPacket packet;
    packet.InitFromReceived(message.header.data(), message.payload.data(), message.payload.size());
    const auto read = [&packet](auto& field)
    {
        if constexpr (std::is_arithmetic_v<std::remove_reference_t<decltype(field)>>)
            return packet.Read(field);
        else
            return ReadRecord(packet, field);
    };
    const bool whole = (read(fields) && ...);
    rest = packet.GetRemaining();
    return whole;
}
} // namespace Detail

template <class T>
concept PeerRecordField = MessageRecord<T> || std::is_arithmetic_v<T>;

// The received message's fields read as the record, as the client's reader reads them: false when they do not
// read as one (a message too short leaves the record as constructed). A request whose sender writes several
// records or numbers one after another is read as that list, in the sender's order.
template <PeerRecordField... T>
requires(sizeof...(T) > 0) bool ReadPeerRecord(const PeerMessage& message, T&... fields)
{
    std::size_t rest = 0;
    return Detail::ReadPeerFields(message, rest, fields...);
}

// The same, and false when the message goes on after the fields.
template <PeerRecordField... T>
requires(sizeof...(T) > 0) bool ReadWholePeerRecord(const PeerMessage& message, T&... fields)
{
    std::size_t rest = 0;
    return Detail::ReadPeerFields(message, rest, fields...) && rest == 0;
}
} // namespace Testing
