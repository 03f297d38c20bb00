#pragma once
// A new monster is a quest target when the quest manager's current conditions hunt its row or one of its groups.
#include "GameClient/GameObject/IMonsterQuestHost.h"

class MonsterQuestHost : public IMonsterQuestHost
{
public:
    bool IsQuestTarget(const tb_Monster& row) const override;
};
