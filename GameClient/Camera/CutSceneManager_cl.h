#pragma once
// Cut-scenes: their groups, playback and skipping.
// Start-up creates the one instance and shutdown deletes it; its features grow with their subsystem.
class CutSceneManager_cl
{
public:
    virtual ~CutSceneManager_cl() = default;
};
