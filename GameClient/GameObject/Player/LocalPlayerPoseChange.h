#pragma once
// Outside mazes a change of the local player's battle pose is remembered for the frame.
#include <cstdint>

class LocalPlayerPoseChange
{
public:
    void Mark() { m_changed = 1; }
    void Clear() { m_changed = 0; }
    bool IsMarked() const { return m_changed != 0; }

private:
    int32_t m_changed = 0;
};
