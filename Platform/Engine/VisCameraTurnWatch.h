#pragma once
// Whether a camera's rotation may have changed since the last look: what follows the main camera (the sound
// listener's facing) reads the rotation only when another camera became the main one or any camera turned.
#include "Platform/Engine/VisContextCamera.h"

#include <cstdint>

class VisCameraTurnWatch
{
public:
    // True at the first look, after Forget, and when the camera is another one or a camera turned since the last
    // look; each call is a look.
    bool Turned(const VisContextCamera_cl* camera)
    {
        const uint32_t turns = VisContextCamera_cl::GetTurnCount();
        const bool turned = !m_looked || camera != m_camera || turns != m_turns;
        m_looked = true;
        m_camera = camera;
        m_turns = turns;
        return turned;
    }
    void Forget() { m_looked = false; }

private:
    const VisContextCamera_cl* m_camera = nullptr;
    uint32_t m_turns = 0;
    bool m_looked = false;
};
