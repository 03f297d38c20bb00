#pragma once
// The engine's on-screen messages: posted messages that stay a while, and texts printed at a screen position
// for one frame, each in the text colour set before it (opaque white until one is set). Drawing is an effect; the
// stand-in keeps what was posted and what the last rendered frame showed.
#include "Platform/Engine/VColorRef.h"

#include <string>
#include <utility>
#include <vector>

class VisMessage_cl
{
public:
    struct PrintedText
    {
        int x = 0;
        int y = 0;
        std::string text;
        VColorRef color = V_RGBA_WHITE;
        bool operator==(const PrintedText&) const = default;
    };

    void Add(const char* format, ...);
    void Print(int x, int y, const char* format, ...);
    void SetTextColor(VColorRef color) { m_color = color; }

    const std::vector<std::string>& GetPostedMessages() const { return m_posted; }
    const std::vector<PrintedText>& GetLastFrameTexts() const { return m_shown; }
    // The engine frame's rendering shows what was printed since the previous one.
    void RenderFrame() { m_shown = std::exchange(m_printed, {}); }

private:
    std::vector<std::string> m_posted;
    std::vector<PrintedText> m_printed;
    std::vector<PrintedText> m_shown;
    VColorRef m_color = V_RGBA_WHITE;
};

namespace Vision
{
extern VisMessage_cl Message;
}
