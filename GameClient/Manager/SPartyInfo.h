#pragma once
// One member entry of the party: what the party messages said of the member, and how the party frame shows it.
#include <cstdint>
#include <string>

struct SPartyInfo
{
    // Display states of a member in the party frame.
    static constexpr int32_t kNotShown = -1;
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kDown = 1;
    static constexpr int32_t kElsewhere = 2;
    static constexpr int32_t kOffline = 3;
    // Kinds of entry: a member added from a message, a helper.
    static constexpr int32_t kMessageEntry = 1;
    static constexpr int32_t kHelperEntry = 2;

    int32_t entry = 0;
    uint32_t memberId = 0;
    std::u16string name; // at most 40 code units
    uint8_t level = 0;
    uint8_t classId = 0;
    uint8_t classVariant = 0;
    uint64_t location = 0;
    int32_t mapId = 0;
    int32_t channel = 0;
    uint32_t word = 0;
    int32_t hp = 0;
    bool login = false;
    int32_t displayStatus = kNotShown;
    bool operator==(const SPartyInfo&) const = default;
};
