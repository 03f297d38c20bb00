#pragma once
// The brooches of one costume: two leading words, then the gem item id set in each of the fifteen sockets of
// the five brooch positions (position p, socket k at entry 3p + k; 0 for an empty socket).
#include <array>
#include <cstddef>
#include <cstdint>

struct STBroochInfo;

struct BroachRecord
{
    // The wire record marks an empty brooch place -1, this record 0.
    static BroachRecord Of(const STBroochInfo& brooch);

    static constexpr int32_t kPositions = 5;
    static constexpr int32_t kSocketsPerPosition = 3;

    std::array<int32_t, 2> header{};
    std::array<int32_t, kPositions * kSocketsPerPosition> gemItemIds{};

    // 0 outside the record.
    int32_t GemAt(int32_t position, int32_t socket) const
    {
        const int32_t index = position * kSocketsPerPosition + socket;
        if (position < 0 || socket < 0 || socket >= kSocketsPerPosition ||
            index >= static_cast<int32_t>(gemItemIds.size()))
            return 0;
        return gemItemIds[static_cast<size_t>(index)];
    }
    bool operator==(const BroachRecord&) const = default;
};
