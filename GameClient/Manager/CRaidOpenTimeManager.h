#pragma once
// Knows when the raids that open only at certain times of the week are open, following the server clock
// minute by minute. Its schedule and alarm grow with the raid features; the server clock already drives it.
#include <cstdint>

class CRaidOpenTimeManager
{
public:
    virtual ~CRaidOpenTimeManager() = default;

    static CRaidOpenTimeManager& GetInstance();

    void LoadOpenControl();
    void ReleaseOpenControl();
    // Recomputes the open states; `force` recomputes every group, not only the due ones.
    void UpdateOpenTimes(int64_t serverTime, int32_t force);
};
