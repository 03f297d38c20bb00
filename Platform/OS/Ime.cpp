/*
 * Holds the keyboard layout and input method state as separate atomics, so they can be read from
 * any thread without a lock.
 */
#include "Platform/OS/Ime.h"

#include <atomic>

namespace OS
{
namespace
{
std::atomic<uint16_t> g_layout{0x409};
std::atomic<bool> g_hasContext{true};
std::atomic<bool> g_open{false};
std::atomic<uint32_t> g_conversion{0};
} // namespace

uint16_t GetKeyboardLayoutLanguage()
{
    return g_layout;
}

void SetKeyboardLayoutLanguage(uint16_t language)
{
    g_layout = language;
}

bool HasInputContext()
{
    return g_hasContext;
}

bool GetImeOpenStatus()
{
    return g_open;
}

uint32_t GetImeConversionStatus()
{
    return g_conversion;
}

void SetImeState(bool hasContext, bool open, uint32_t conversion)
{
    // Three separate stores, not one step: a reader on another thread may see the new context with
    // the old conversion bits.
    g_hasContext = hasContext;
    g_open = open;
    g_conversion = conversion;
}
} // namespace OS
