#pragma once
// The chat options of the per-user option file ("Chat Option"). So far the chat window's position, which the
// chat window's owner keeps across sessions; the messages, colours, font size and alphas grow with the option
// dialog.
#include <cstdint>

class CChattingOption
{
public:
    static constexpr float kDefaultWindowX = 0.0f;
    static constexpr float kDefaultWindowY = 400.0f;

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

private:
    float m_fChatWindowX = kDefaultWindowX;
    float m_fChatWindowY = kDefaultWindowY;
};
