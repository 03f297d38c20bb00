#pragma once
// One member of the local player's force as the force window draws it: the member's values as the server last
// sent them, where the member is seen from the local player, and the change bits that tell the window what to
// redraw.
#include <cstdint>
#include <string>

struct STPartyMemberInfo;

class ForceMember
{
public:
    // Change bits; each follows the field it names. kLocationDirty summarises a change that may move the member's
    // location state, which the force window then recomputes.
    static constexpr uint32_t kPresenceBit = 0x1;
    static constexpr uint32_t kLevelBit = 0x2;
    static constexpr uint32_t kLocationKeyBit = 0x4;
    static constexpr uint32_t kSecondValueBit = 0x8;
    static constexpr uint32_t kStateValueBit = 0x10;
    static constexpr uint32_t kLocationDirtyBit = 0x20;
    static constexpr uint32_t kLocationStateBit = 0x40;
    static constexpr uint32_t kReadyBit = 0x80;
    static constexpr uint32_t kNameBit = 0x100;
    static constexpr uint32_t kAllBits = 511;

    // Location states.
    static constexpr int32_t kUnknownLocation = -1;
    static constexpr int32_t kNear = 0;
    static constexpr int32_t kDown = 1;
    static constexpr int32_t kElsewhere = 2;
    static constexpr int32_t kAbsent = 3;

    // Takes the record's values; a record of the same member marks what differs, another one marks everything.
    void UpdateFrom(const STPartyMemberInfo& record);
    // The channel the member is on: its location key carries it as a party member's does.
    int32_t GetChannel() const;

    uint32_t charId = 0;
    std::u16string name;
    uint8_t level = 0;
    uint8_t classId = 0;
    uint8_t thirdByte = 0;
    int64_t locationKey = 0;
    int32_t mapId = 0;
    int32_t secondValue = 0;
    int32_t maxStateValue = 0;
    int32_t stateValue = 0;
    uint8_t presence = 0;
    int32_t locationState = kUnknownLocation;
    uint32_t changeBits = kAllBits;
    uint8_t ready = 0;
};
