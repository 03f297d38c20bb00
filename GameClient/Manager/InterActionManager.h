#pragma once
// Interaction objects of the world and their use.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class InterActionManager
{
public:
    virtual ~InterActionManager() = default;

    static InterActionManager& GetInstance();

    void Init();
    void DeInit();
};
