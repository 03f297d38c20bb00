/*
 * Takes over a server record and works out which change bits it raises. The comparisons run
 * against the old values, so they must come before the copying. The class, third byte and map id
 * are copied without a bit of their own when the member stays the same.
 */
#include "GameClient/Manager/ForceMember.h"

#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"

namespace
{
// The record's four values: the map, a second value, the maximum and the current state value.
constexpr size_t kMapWord = 0;
constexpr size_t kSecondWord = 1;
constexpr size_t kMaxStateWord = 2;
constexpr size_t kStateWord = 3;

void Mark(uint32_t& bits, uint32_t bit, bool changed)
{
    // An unchanged value clears its bit, so the bit tells only how the latest record differed from
    // the one before.
    bits = changed ? (bits | bit) : (bits & ~bit);
}
} // namespace

void ForceMember::UpdateFrom(const STPartyMemberInfo& record)
{
    if (charId == record.charId)
    {
        Mark(changeBits, kLevelBit, level != record.level);
        Mark(changeBits, kNameBit, name != record.name);
        Mark(changeBits, kSecondValueBit, secondValue != record.values[kSecondWord]);
        Mark(changeBits, kPresenceBit, presence != record.online);
        Mark(changeBits, kLocationKeyBit, locationKey != record.mapKey);
        Mark(changeBits, kStateValueBit,
             maxStateValue != record.values[kMaxStateWord] || stateValue != record.values[kStateWord]);
        // A changed state value alone adds 0x10 and then 0x20. This summary bit is only ever set
        // here, so a later unchanged record does not clear it.
        if (changeBits & (kPresenceBit | kLocationKeyBit | kSecondValueBit | kStateValueBit))
            changeBits |= kLocationDirtyBit;
    }
    else
    {
        changeBits = kAllBits;
    }
    charId = record.charId;
    name = record.name;
    level = record.level;
    classId = record.classId;
    thirdByte = record.value1;
    locationKey = record.mapKey;
    mapId = record.values[kMapWord];
    secondValue = record.values[kSecondWord];
    maxStateValue = record.values[kMaxStateWord];
    stateValue = record.values[kStateWord];
    presence = record.online;
}

int32_t ForceMember::GetChannel() const
{
    return WorldKeyChannel(locationKey);
}
