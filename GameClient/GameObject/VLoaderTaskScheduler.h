#pragma once
// Background entity loading: loader tasks polled every frame.
// Start-up creates the one instance and shutdown deletes it; its features grow with their subsystem.
#include <cstdint>

class VLoaderTaskScheduler
{
public:
    virtual ~VLoaderTaskScheduler() = default;

    void Init();
    void DeInit();
};
