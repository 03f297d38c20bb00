#pragma once
// Quests and episodes: the quest index built from the quest tables and the player's quest state.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CQuestMgr
{
public:
    virtual ~CQuestMgr() = default;

    static CQuestMgr& GetInstance();

    void Init();
    void Release();
};
