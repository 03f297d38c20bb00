#pragma once
// The engine's on-screen messages: posted messages that stay a while, and texts printed at a screen position
// for one frame. Drawing is an effect; the stand-in keeps what was posted and what this frame printed.
#include <string>
#include <vector>

class VisMessage_cl
{
public:
    struct PrintedText
    {
        int x = 0;
        int y = 0;
        std::string text;
        bool operator==(const PrintedText&) const = default;
    };

    void Add(const char* format, ...);
    void Print(int x, int y, const char* format, ...);

    const std::vector<std::string>& GetPostedMessages() const { return m_posted; }
    const std::vector<PrintedText>& GetPrintedThisFrame() const { return m_printed; }
    // The engine frame starts a new set of printed texts.
    void StartFrame() { m_printed.clear(); }

private:
    std::vector<std::string> m_posted;
    std::vector<PrintedText> m_printed;
};

namespace Vision
{
extern VisMessage_cl Message;
}
