#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Receives the number of the pressed button: 0 is the first (confirming) one.
using MessageBoxCallback = std::function<bool(int32_t button)>;

// A box opened from given texts. An empty label means no such button.
struct MessageBoxRequest
{
    std::u16string title;
    std::u16string text;
    int32_t boxId = 0;
    MessageBoxCallback callback;
    std::u16string button1;
    std::u16string button2;
    std::u16string button3;
    // 1: while this box is up no other box opens (boxes after which the client ends).
    uint8_t lock = 0;
};
