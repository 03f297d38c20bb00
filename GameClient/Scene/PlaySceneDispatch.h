#pragma once
// The play scene's dispatch table: one row per (main, sub) message with the handler that takes it.
#include <cstdint>
#include <span>

class PlayScene;
class XPacket;

struct PlaySceneDispatchRow
{
    uint8_t main = 0;
    uint8_t sub = 0;
    void (PlayScene::*handler)(XPacket&) = nullptr;
    const char* name = nullptr;
};

// Every row, in (main, sub) order.
std::span<const PlaySceneDispatchRow> GetPlaySceneDispatchRows();
// The row of (main, sub), or null when the message has none.
const PlaySceneDispatchRow* FindPlaySceneDispatchRow(uint8_t main, uint8_t sub);
