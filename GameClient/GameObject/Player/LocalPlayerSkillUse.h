#pragma once
// What the local player's skills keep beyond the action, as its parts: the start of the running skill,
// the link of the last ended one, the skills of completed item sets and the bonuses of the extra skill
// decks. The player owns one.
#include "GameClient/GameObject/Player/LocalPlayerDeckBonuses.h"
#include "GameClient/GameObject/Player/LocalPlayerSetItemSkills.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillLink.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillStart.h"

class LocalPlayerSkillUse
{
public:
    LocalPlayerSkillStart& SkillStart() { return m_skillStart; }
    const LocalPlayerSkillStart& SkillStart() const { return m_skillStart; }
    LocalPlayerSkillLink& SkillLink() { return m_skillLink; }
    const LocalPlayerSkillLink& SkillLink() const { return m_skillLink; }
    LocalPlayerSetItemSkills& SetItemSkills() { return m_setItemSkills; }
    const LocalPlayerSetItemSkills& SetItemSkills() const { return m_setItemSkills; }
    LocalPlayerDeckBonuses& DeckBonuses() { return m_deckBonuses; }
    const LocalPlayerDeckBonuses& DeckBonuses() const { return m_deckBonuses; }

private:
    LocalPlayerSkillStart m_skillStart;
    LocalPlayerSkillLink m_skillLink;
    LocalPlayerSetItemSkills m_setItemSkills;
    LocalPlayerDeckBonuses m_deckBonuses;
};
