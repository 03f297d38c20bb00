#pragma once
// Who gets an overhead name or chat bubble, by the game options "CharacterName Show", "ChattingBubble Show" and
// "NPCName Show": value 0 shows every key, 1 only the local player, the party's members and the force's, any
// other value none. The option model does not hold these game options yet: until it does they are kept here,
// "show all" and NPC names on.
#include <cstdint>

namespace OverheadDisplayRules
{
bool AllowsKey(int32_t optionValue, uint32_t key);
bool ShowsCharacterName(uint32_t key);
bool ShowsChatBubble(uint32_t key);
bool ShowsNpcName();

struct Options
{
    int32_t characterNameShow = 0;
    int32_t chattingBubbleShow = 0;
    bool npcNameShow = true;
};
Options& GetOptions();
} // namespace OverheadDisplayRules
