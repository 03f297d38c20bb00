#pragma once
// Message boxes of the operating system. There is no desktop: every box, and every engine warning, goes to
// one sink that records it and answers with the next queued answer (tests queue them) or with the box's
// default button.
#include <cstdint>
#include <string_view>

namespace OS
{
// Button sets and icons, combined as on Windows.
constexpr uint32_t kMbOk = 0x0;
constexpr uint32_t kMbOkCancel = 0x1;
constexpr uint32_t kMbYesNo = 0x4;
constexpr uint32_t kMbIconError = 0x10;
constexpr uint32_t kMbIconQuestion = 0x20;
constexpr uint32_t kMbIconWarning = 0x30;
constexpr uint32_t kMbIconInformation = 0x40;

constexpr int32_t kIdOk = 1;
constexpr int32_t kIdCancel = 2;
constexpr int32_t kIdYes = 6;
constexpr int32_t kIdNo = 7;

// Shows a box and returns the pressed button. Texts are UTF-8.
int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t type);

enum class ShownKind
{
    MessageBox,
    EngineWarning,
};
// Engine warnings are recorded in the same sink, in order with the boxes.
void ReportEngineWarning(std::string_view text);
} // namespace OS
