#pragma once
// The chat options of the per-user option file ("Chat Option"). So far the chat window's position, which the
// chat window's owner keeps across sessions, and the automatic words with their two switches; the macros,
// colours, font size and alphas grow with the option dialog.
#include <array>
#include <cstdint>
#include <string>

class CChattingOption
{
public:
    static constexpr float kDefaultWindowX = 0.0f;
    static constexpr float kDefaultWindowY = 400.0f;
    static constexpr int32_t kAutoWordCount = 9;

    float GetWindowX() const { return m_fChatWindowX; }
    float GetWindowY() const { return m_fChatWindowY; }
    void SetWindowPosition(float x, float y)
    {
        m_fChatWindowX = x;
        m_fChatWindowY = y;
    }
    // Writes only "ChattingUIPosX" and "ChattingUIPosY" (cut to whole pixels) into the per-user file of the
    // configuration's account; false when the file cannot be written.
    bool SaveWindowPosition() const;

    // Reads the section of an option file: the two auto-word switches, the nine auto words and the window
    // position (whole pixels). Missing keys give the section's defaults.
    void Load(const std::string& file);
    // 0: "UseAutoWord" (0 sends the auto words, any other value keeps them back); 1: "AutoWordShow" (1 shows
    // them to everyone around); 0 for any other number.
    int32_t GetAutoWordFlag(int32_t which) const;
    // The auto word of an index 0 to 8; empty for another index.
    std::u16string GetAutoWord(int32_t index) const;

private:
    float m_fChatWindowX = kDefaultWindowX;
    float m_fChatWindowY = kDefaultWindowY;
    std::array<std::u16string, kAutoWordCount> m_autoWords{};
    int32_t m_iUseAutoWord = 0;
    int32_t m_iAutoWordShow = 0;
};
