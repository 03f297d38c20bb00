#pragma once
// The checks that every record passes: what it writes reads back equal, and every shorter copy of those bytes
// reads as a failure that leaves the record in its constructed state.
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "tests/Network/Records/RecordFill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace RecordTest
{
using Bytes = std::vector<uint8_t>;

// The field bytes that writing the record appends after the command bytes.
template <MessageRecord T>
Bytes Written(const T& record, bool* error = nullptr)
{
    auto packet = std::make_unique<XPacket>(uint8_t{0x7F}, uint8_t{0x01});
    *packet << record;
    if (error)
        *error = packet->HasError();
    return Bytes(packet->GetPayload() + 2, packet->GetPayload() + packet->GetPayloadLength());
}

// A received message whose fields are the given bytes.
class Received
{
public:
    explicit Received(Bytes bytes);
    XPacket& Packet() { return *m_packet; }

private:
    Bytes m_bytes;
    std::unique_ptr<XPacket> m_packet;
};

template <MessageRecord T>
T ReadFrom(const Bytes& bytes, bool* error = nullptr, size_t* remaining = nullptr)
{
    Received received(bytes);
    T record{};
    received.Packet() >> record;
    if (error)
        *error = received.Packet().HasError();
    if (remaining)
        *remaining = received.Packet().GetRemaining();
    return record;
}

// What one read of a record's bytes gave.
struct ReadOutcome
{
    bool error = false;
    size_t remaining = 0;
    bool equalsOriginal = false;
    bool isConstructed = false;
};
using ReadOnce = ReadOutcome (*)(const Bytes& bytes, const void* original);

template <MessageRecord T>
ReadOutcome ReadAndCompare(const Bytes& bytes, const void* original)
{
    ReadOutcome outcome;
    const T read = ReadFrom<T>(bytes, &outcome.error, &outcome.remaining);
    outcome.equalsOriginal = read == *static_cast<const T*>(original);
    outcome.isConstructed = read == T{};
    return outcome;
}

// The checks themselves, shared by every record (kept out of the templates so that the tests compile fast).
void CheckRecordBytes(const char* name, const Bytes& bytes, bool writeError, const void* original, ReadOnce read);

template <MessageRecord T>
void CheckRecord(const char* name)
{
    const T original = Filled<T>();
    bool writeError = true;
    const Bytes bytes = Written(original, &writeError);
    CheckRecordBytes(name, bytes, writeError, &original, &ReadAndCompare<T>);
}
} // namespace RecordTest

#define QM_CHECK_RECORD(T) RecordTest::CheckRecord<T>(#T);
