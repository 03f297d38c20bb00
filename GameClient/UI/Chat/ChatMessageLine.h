#pragma once
// One line posted to the chat window: owned by the window's queue from posting until the movie takes it.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/ChatRecords.h"

struct ChatMessageLine
{
    static constexpr size_t kLinkSlots = 3;
    // As shown, already formatted by the poster ("%s : %s" with the sender for chat).
    std::u16string text;
    // Six upper-case hexadecimal digits (RRGGBB), or empty for the movie's own colour.
    std::u16string colorText;
    // `ChatChannelType` 1 to 15: selects the line's prefix.
    int32_t channelType = 0;
    // `ChatFilterCategory` 0 to 11: which tabs show the line.
    int32_t category = 0;
    // A slot whose key is not above 0 is empty.
    std::array<STChatItemLinkInfo, kLinkSlots> links{};
};
