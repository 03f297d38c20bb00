#pragma once
// The checks that every record passes: what it writes reads back equal, and every shorter copy of those bytes
// reads as a failure that leaves the record in its constructed state.
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "tests/Network/Records/RecordFill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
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

template <MessageRecord T>
void CheckRecord(const char* name)
{
    SCOPED_TRACE(name);
    const T original = Filled<T>();
    bool writeError = true;
    const Bytes bytes = Written(original, &writeError);
    EXPECT_FALSE(writeError);
    ASSERT_FALSE(bytes.empty());

    bool readError = true;
    size_t remaining = 1;
    EXPECT_TRUE(ReadFrom<T>(bytes, &readError, &remaining) == original);
    EXPECT_FALSE(readError);
    EXPECT_EQ(remaining, 0u);

    for (size_t length = 0; length < bytes.size(); ++length)
    {
        bool truncatedError = false;
        const T truncated = ReadFrom<T>(Bytes(bytes.begin(), bytes.begin() + length), &truncatedError);
        EXPECT_TRUE(truncatedError) << "cut at " << length;
        EXPECT_TRUE(truncated == T{}) << "cut at " << length;
    }

    // Whatever the server sends, a read ends inside the message and never throws or overruns (the sanitizer
    // build checks the memory): the written bytes with some of them changed, and bytes at random.
    std::mt19937 random(static_cast<uint32_t>(bytes.size()));
    for (int round = 0; round < 64; ++round)
    {
        Bytes changed = bytes;
        for (int i = 0; i < 1 + round % 4; ++i)
            changed[random() % changed.size()] = static_cast<uint8_t>(random());
        size_t left = 0;
        ReadFrom<T>(changed, nullptr, &left);
        EXPECT_LE(left, changed.size());
        Bytes noise(random() % (2 * bytes.size() + 8));
        for (auto& byte : noise)
            byte = static_cast<uint8_t>(random());
        ReadFrom<T>(noise);
    }
}
} // namespace RecordTest

#define QM_CHECK_RECORD(T) RecordTest::CheckRecord<T>(#T);
