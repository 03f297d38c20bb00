#pragma once
// The texts of the tables that dialogs, managers and the player code share: remaining and clear times in the UI's
// unit words, and the names of character classes and places.
#include <cstdint>
#include <string>

struct tb_UI_String;

// A remaining time (GameClient/Core/GeneralServices.h) with unit words that are UI texts by id (a missing text is
// an empty word); short form.
void FormatRemainTime(std::u16string& out, int64_t milliseconds, uint16_t hourWord, uint16_t minuteWord,
                      uint16_t secondWord);
// A clear time (the tower's stages, the raid time attacks) in seconds, in the short form with the hour, minute and
// second words 771, 770 and 769; a time beyond the milliseconds' range reads as the longest, a negative one as 0.
std::u16string FormatClearTime(int32_t seconds);
void FormatRemainTimeWithDays(std::u16string& out, int32_t milliseconds, uint16_t dayWord, uint16_t hourWord,
                              uint16_t minuteWord, uint16_t secondWord);

// The UI text of a character class's name: the text named by the class's "tb_Character_Info" row
// (id class x 1000), or UI text 99 without that row; null when the text does not exist.
const tb_UI_String* GetCharacterClassName(uint8_t characterClass);
// False (and an empty buffer) when the class has no name text.
bool CopyCharacterClassName(uint8_t characterClass, char16_t (&buffer)[80]);
// The name of the place a location id names: its district row's text, else its maze row's; empty for neither.
std::u16string GetLocationName(uint16_t locationId);
