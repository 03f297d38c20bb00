#pragma once
// The keyboard layout of the calling thread and the input method editor of the main window.
#include <cstdint>

namespace OS
{
constexpr uint16_t kLangKorean = 0x412;
constexpr uint16_t kLangJapanese = 0x411;
constexpr uint16_t kLangChineseSimplified = 0x804;
constexpr uint16_t kLangChineseTraditional = 0x404;
constexpr uint32_t kImeConversionNative = 0x0001;

// The language of the keyboard layout (its low 16 bits); English (0x409) unless set.
uint16_t GetKeyboardLayoutLanguage();
void SetKeyboardLayoutLanguage(uint16_t language);
// Whether the window has an input context, whether the IME is open and its conversion bits.
bool HasInputContext();
bool GetImeOpenStatus();
uint32_t GetImeConversionStatus();
void SetImeState(bool hasContext, bool open, uint32_t conversion);
} // namespace OS
