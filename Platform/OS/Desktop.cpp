/*
 * Stands in for the desktop with one record in memory that the getters and setters copy from and
 * to. The three accessibility pairs all go through Copy, which checks sizes. There is no lock, so
 * callers on several threads must take turns.
 */
#include "Platform/OS/Desktop.h"

#include "Platform/OS/Testing.h"

namespace OS
{
namespace
{
constexpr DisplaySize kPlainDisplay{1920, 1080};
constexpr int32_t kPlainMouseSpeed = 10;
// A plain desktop: each feature offered, off, with its hot key and its confirmation prompt.
constexpr uint32_t kPlainAccessFlags = kAccessAvailable | kAccessHotKeyActive | kAccessConfirmHotKey;

struct Desktop
{
    DisplaySize display = kPlainDisplay;
    int32_t mouseSpeed = kPlainMouseSpeed;
    // The first value of each record is its size in bytes, which Copy compares with sizeof: two
    // 32-bit fields make 8, the six of FilterKeys make 24.
    StickyKeys sticky{8, kPlainAccessFlags};
    FilterKeys filter{24, kPlainAccessFlags, 1000, 500, 500, 0};
    ToggleKeys toggle{8, kPlainAccessFlags};
};

Desktop& TheDesktop()
{
    static Desktop desktop;
    return desktop;
}

// Both sizes must match, so a getter's caller has to fill in the size before the call. On a
// refusal the target is untouched, and a stored record therefore keeps its valid size.
template <typename Record> bool Copy(const Record& from, Record& to)
{
    if (from.size != sizeof(Record) || to.size != sizeof(Record)) return false;
    to = from;
    return true;
}
} // namespace

DisplaySize GetPrimaryDisplaySize()
{
    return TheDesktop().display;
}

int32_t GetMouseSpeed()
{
    return TheDesktop().mouseSpeed;
}

bool SetMouseSpeed(int32_t speed, bool, bool)
{
    // Both ends are allowed: 1 and 20 are stored, 0 and 21 leave the speed unchanged.
    if (speed < 1 || speed > 20) return false;
    TheDesktop().mouseSpeed = speed;
    return true;
}

bool GetStickyKeys(StickyKeys& keys)
{
    return Copy(TheDesktop().sticky, keys);
}
bool SetStickyKeys(const StickyKeys& keys)
{
    return Copy(keys, TheDesktop().sticky);
}
bool GetFilterKeys(FilterKeys& keys)
{
    return Copy(TheDesktop().filter, keys);
}
bool SetFilterKeys(const FilterKeys& keys)
{
    return Copy(keys, TheDesktop().filter);
}
bool GetToggleKeys(ToggleKeys& keys)
{
    return Copy(TheDesktop().toggle, keys);
}
bool SetToggleKeys(const ToggleKeys& keys)
{
    return Copy(keys, TheDesktop().toggle);
}

namespace Testing
{
void SetPrimaryDisplaySize(int32_t width, int32_t height)
{
    TheDesktop().display = {width, height};
}
void ResetDesktop()
{
    TheDesktop() = Desktop{};
}
} // namespace Testing
} // namespace OS
