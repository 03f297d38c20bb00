#pragma once
// One entry of the block list: the character and the value the server sends with it (shown as a number in the
// block list).
#include <cstdint>
#include <string>

struct CommunityBlockInfo
{
    uint32_t characterId = 0;
    std::u16string name;
    uint8_t blockValue = 0;
    bool operator==(const CommunityBlockInfo&) const = default;
};
