#pragma once
// World contents: drops, pick-up pop-ups and portal directing, driven by engine callbacks.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include "GameClient/Manager/DropObjectHandler.h"

#include <cstdint>

class ContentsSnapshot
{
public:
    virtual ~ContentsSnapshot() = default;

    static ContentsSnapshot& GetInstance();

    void Init();
    void DeInit();

    DropObjectHandler& GetDropObjectHandler() { return m_dropObjectHandler; }

private:
    DropObjectHandler m_dropObjectHandler;
};
