#pragma once
// A text the player sent, with the tick count of its sending: the chat's flood and repeat block counts them.
#include <cstdint>
#include <string>

struct ChatSentRecord
{
    uint32_t sendTime = 0;
    std::u16string text;
};
