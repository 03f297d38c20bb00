#pragma once
// What the object manager asks the quests, which sit above the characters, when it makes a monster: whether a
// current quest asks the player to hunt it, so that it carries its quest mark from the start. Start-up hands the
// program's host to the object manager; without one no new monster is marked.
struct tb_Monster;

class IMonsterQuestHost
{
public:
    virtual ~IMonsterQuestHost() = default;
    virtual bool IsQuestTarget(const tb_Monster& row) const = 0;
};
