#pragma once
// The system clipboard's single-byte text. Other programs put text there as well as this one; the stand-in
// keeps the text, process-wide, and the empty text stands for a clipboard without text.
#include <string>
#include <string_view>

namespace OS
{
std::string GetClipboardText();
void SetClipboardText(std::string_view text);
} // namespace OS
