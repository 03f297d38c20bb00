#pragma once
// The game's engine timer: turns the high-resolution tick counter into the engine's time and frame difference.
// It advances by a fixed step when asked (1/33 s of ticks, or a set tick count), scales by the slow-motion
// factor, and never reports more than the maximum difference.
#include "Platform/Engine/VisTimer.h"

class VGameTimer : public IVTimer
{
public:
    explicit VGameTimer(bool ownsItself);

    void Init() override;
    void Update() override;

protected:
    // The engine drops the installed timer by its reference count; a timer that does not own itself belongs
    // to someone else and stays.
    void DeleteThis() override;

private:
    bool m_bOwnsItself;
};
