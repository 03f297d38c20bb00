#pragma once
#include <limits>

// A rectangle on the 1920 x 1080 movie stage (y downwards); the default is the empty rectangle.
struct GamePadRect
{
    static constexpr float kLargest = std::numeric_limits<float>::max();

    float left = kLargest;
    float top = kLargest;
    float right = -kLargest;
    float bottom = -kLargest;

    bool IsEmpty() const { return left > right || top > bottom; }
};

struct GamePadPoint
{
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const GamePadPoint&) const = default;
};
