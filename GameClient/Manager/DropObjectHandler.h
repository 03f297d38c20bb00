#pragma once
// The items that lie on the ground after a fight, as the world contents see them. It keeps no drop of its own
// yet: the drops are the object manager's, filed under their serials.

class DropObjectHandler
{
public:
    // Shows or hides every drop, one log line each (a cut-scene hides them while it plays).
    void SetDropObjectsVisible(bool visible);
};
