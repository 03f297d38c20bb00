#pragma once
// A UI object whose movie state stays as it is when its callbacks are removed: its movie may still be shown
// by the container, and the widget keeps counting it ready.
template <class Base> class KeepsMovieState : public Base
{
public:
    void UnregisterCallbacks() override {}
};
