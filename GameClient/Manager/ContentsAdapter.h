#pragma once
// What the local player asks of the world contents. Built of it so far: the pick-up of a drop.
#include <cstdint>

class CDropObject;

class ContentsAdapter
{
public:
    // Seconds before another pick-up may be asked for.
    static constexpr float kRequestInterval = 1.0f;

    static ContentsAdapter& GetInstance();

    // Asks for the drop (the local simulation grants it at once); false when it was asked for already or
    // another request is too recent.
    bool RequestPickup(CDropObject& drop, float now);

private:
    float m_fNextRequestTime = 0.0f;
};
