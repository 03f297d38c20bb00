#pragma once
#include <cstdint>

// The pad binding of one key action. Controls are the pad's trigger numbers 80 to 99 (84, 85, 87 and 88 are
// the stick axes); -1 is none. A two-button combination is a button binding with the held control in
// `modifier`.
struct PadKeyBinding
{
    static constexpr int32_t kKindNone = -1;
    static constexpr int32_t kKindAxis = 0;
    static constexpr int32_t kKindButton = 1;

    int32_t kind = kKindNone;
    int32_t modifier = -1;
    int32_t control = -1;
    // +1 or -1: the half of the axis that counts; 0 for a button.
    int32_t direction = 0;

    bool IsEmpty() const { return kind == kKindNone; }
    bool IsCombination() const { return kind == kKindButton && modifier != -1 && control != -1; }
    bool operator==(const PadKeyBinding&) const = default;
};
