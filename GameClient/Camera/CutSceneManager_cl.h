#pragma once
// Cut-scenes: their groups, playback and skipping.
// Start-up creates the one instance and shutdown deletes it; its features grow with their subsystem.
class CutSceneManager_cl
{
public:
    virtual ~CutSceneManager_cl() = default;

    // The cinematic lock, also taken by the scenes around their own full-screen fades: the local player's
    // input is off while it holds.
    void SetUserLock(bool lock);
    bool IsUserLocked() const { return m_bUserLock; }

private:
    bool m_bUserLock = false;
};
