#pragma once
// The object manager: every game object, created from server messages, found by id, updated every frame.
// Start-up creates the one instance and shutdown deletes it; its features grow with their subsystem.
#include <cstdint>

class CObjectMng
{
public:
    virtual ~CObjectMng() = default;

    void Init();
    void LoadResources();
    void Update(float frameTime);
    // The local player's object id; -1 while there is none.
    int32_t GetMyPlayerID() const { return -1; }
};
