#pragma once
// What the party frame and the force frame share about a member frame's right-click menu, which lives in the
// in-game panel's icon manager rather than in the frames' own movies: its entries (labels, then choices, then
// enabled flags), the whisper it starts in the chat window, and where the player stands when it asks to leave.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MemberFrameMenu
{
struct Entry
{
    int32_t choice;
    bool enabled;
    std::u16string label;
};

bool HasIconManager();
// Marks the panel's context menu as open.
void MarkShown();
// "RightMenuType"(menu type), then "RightMenuOpen" with every label, every choice and every enabled flag; an
// entry left empty keeps its three places undefined.
bool Open(int32_t menuType, const std::vector<std::optional<Entry>>& entries);
// The chat window's input in writing mode with the member as the whisper target; nothing without the chat window
// or a name.
void WhisperTo(const std::u16string& name);
bool InMazeOfKind(uint8_t kind);
// Whether the maze sector the player stands in holds the party and the force together.
bool CurrentSectorFlagged();

template <size_t N> bool Contains(const uint8_t (&kinds)[N], uint8_t kind)
{
    for (const uint8_t each : kinds)
        if (each == kind) return true;
    return false;
}
} // namespace MemberFrameMenu
