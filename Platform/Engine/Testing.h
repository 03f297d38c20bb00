#pragma once
// Test hooks of the engine stand-ins. Only tests include this header.
#include <cstdint>
#include <string>
#include <vector>

namespace Vision::Testing
{
struct ScreenShot
{
    std::string path; // as written, extension included
    bool includeUI = false;
    bool operator==(const ScreenShot&) const = default;
};
struct ScreenMessage
{
    std::string text;
    uint32_t colour = 0;
    bool operator==(const ScreenMessage&) const = default;
};
// What was saved and shown since the last call, in order.
std::vector<ScreenShot> TakeScreenShots();
std::vector<ScreenMessage> TakeScreenMessages();
} // namespace Vision::Testing
