#pragma once
// What the client read from and changed on the desktop: the primary display's size, the system mouse speed
// and the three accessibility-key records. Headless, the desktop is this process's own: the values start at
// a plain desktop's and change only through these calls (and the test hooks in Platform/OS/Testing.h).
#include <cstdint>

namespace OS
{
struct DisplaySize
{
    int32_t width = 0;
    int32_t height = 0;
};
DisplaySize GetPrimaryDisplaySize();

// The system mouse speed, 1 to 20.
int32_t GetMouseSpeed();
// A value outside 1 to 20 is refused (false).
bool SetMouseSpeed(int32_t speed, bool updateUserProfile, bool broadcastChange);

// Flag bits shared by the three records.
constexpr uint32_t kAccessOn = 0x1;
constexpr uint32_t kAccessAvailable = 0x2;
constexpr uint32_t kAccessHotKeyActive = 0x4;
constexpr uint32_t kAccessConfirmHotKey = 0x8;

struct StickyKeys
{
    uint32_t size = 8;
    uint32_t flags = 0;
    bool operator==(const StickyKeys&) const = default;
};
struct FilterKeys
{
    uint32_t size = 24;
    uint32_t flags = 0;
    uint32_t waitMilliseconds = 0;
    uint32_t delayMilliseconds = 0;
    uint32_t repeatMilliseconds = 0;
    uint32_t bounceMilliseconds = 0;
    bool operator==(const FilterKeys&) const = default;
};
struct ToggleKeys
{
    uint32_t size = 8;
    uint32_t flags = 0;
    bool operator==(const ToggleKeys&) const = default;
};

// A record whose size field is wrong is refused (false), as the system refused it.
bool GetStickyKeys(StickyKeys& keys);
bool SetStickyKeys(const StickyKeys& keys);
bool GetFilterKeys(FilterKeys& keys);
bool SetFilterKeys(const FilterKeys& keys);
bool GetToggleKeys(ToggleKeys& keys);
bool SetToggleKeys(const ToggleKeys& keys);
} // namespace OS
