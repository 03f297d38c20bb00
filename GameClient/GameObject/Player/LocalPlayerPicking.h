#pragma once
// What the scene's picking keeps on the local player: the mover picked as its target (by object id, -1 for none)
// and whether no object is under the cursor, as the picking last found.
#include <cstdint>

class CMover;

class LocalPlayerPicking
{
public:
    static constexpr int32_t kPickTypeTarget = 2;

    void SetPickedMover(CMover* mover);
    int32_t GetPickedMoverID() const { return m_pickedMoverId; }
    void SetNothingHovered(bool nothing) { m_nothingHovered = nothing; }
    bool IsNothingHovered() const { return m_nothingHovered; }

private:
    int32_t m_pickedMoverId = -1;
    bool m_nothingHovered = true;
};
