#pragma once
#include <cstdint>
#include <functional>

class QuillmarshContextMenu_cl;

// One line of the right-click menu: its key is unique within one menu, its label a UI string id.
struct ContextMenuEntry
{
    uint8_t enabled = 1;
    int32_t key = 0;
    uint16_t labelTextId = 0;
    std::function<void(QuillmarshContextMenu_cl& menu)> callback;
};
