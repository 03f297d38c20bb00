#pragma once
// The texts the local player's actions show: system messages in the chat and table names that may be missing,
// shown as "Unkwnon" then.
#include <cstdint>
#include <string>

class GameTableManager;

namespace LocalPlayerTexts
{
inline constexpr const char16_t* kUnknownText = u"Unkwnon";

void PostSystemMessage(uint16_t textId);
// The name of a skill just used, as the chat's skill line; nothing for a skill without a name.
void PostSkillName(uint32_t skillId);
std::u16string ItemNameOrUnknown(GameTableManager& tables, uint32_t itemId);
// A line of the chat window's notice kind and colour, as the player's own notices are (the seconds left of the
// helpers' release, the record cards that cannot be used); nothing without the window.
void PostChatNotice(const std::u16string& text);
} // namespace LocalPlayerTexts
