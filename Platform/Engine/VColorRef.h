/*
 * Holds a colour as four bytes and converts it to and from one 32-bit number, all usable at
 * compile time. The members run red, green, blue, alpha, while the packed number has alpha in its
 * top byte.
 */
#pragma once
// An 8-bit RGBA colour. A new colour is opaque white.
#include <cstdint>

class VColorRef
{
public:
    constexpr VColorRef() = default;
    constexpr VColorRef(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    // 0xAARRGGBB, as colours are written in the program's settings (0xFF808080 is opaque grey).
    static constexpr VColorRef FromARGB(uint32_t argb)
    {
        // Each cast keeps the low eight bits of its shift: 0xFF804020 gives r 0x80, g 0x40, b 0x20
        // and a 0xFF.
        return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                static_cast<uint8_t>(argb >> 24)};
    }
    constexpr uint32_t GetARGB() const
    {
        // Widening first keeps the shifts unsigned when alpha is 128 or more.
        return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }

    constexpr void SetRGBA(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
    {
        r = red, g = green, b = blue, a = alpha;
    }

    constexpr bool operator==(const VColorRef&) const = default;

    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
};

inline constexpr VColorRef V_RGBA_WHITE{255, 255, 255, 255};
// One step below the 128 of 0xFF808080, so the two greys do not compare equal.
inline constexpr VColorRef V_RGBA_GREY{127, 127, 127, 255};
inline constexpr VColorRef V_RGBA_BLACK{0, 0, 0, 255};
inline constexpr VColorRef V_RGBA_RED{255, 0, 0, 255};
inline constexpr VColorRef V_RGBA_YELLOW{255, 255, 0, 255};
inline constexpr VColorRef V_RGBA_GREEN{0, 255, 0, 255};
inline constexpr VColorRef V_RGBA_CYAN{0, 255, 255, 255};
inline constexpr VColorRef V_RGBA_BLUE{0, 0, 255, 255};
inline constexpr VColorRef V_RGBA_PURPLE{255, 0, 255, 255};
