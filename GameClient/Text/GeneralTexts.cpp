// Remaining times in the UI's unit words, and class and place names.
#include "GameClient/Text/GeneralTexts.h"

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr uint16_t kUnnamedClassText = 99;

// A missing text is an empty word.
std::u16string UIText(uint16_t id)
{
    const tb_UI_String* text = GameTableManager::GetInstance()->FindUIString(id);
    return text ? std::u16string(text->text) : std::u16string();
}
} // namespace

const tb_UI_String* GetCharacterClassName(uint8_t characterClass)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // The row id is 16 bits wide: a class whose row id would not fit has no row (rather than another's).
    const int32_t rowId = characterClass * tb_Character_Info::kClassRowStep;
    // With the step of 1000, class 65 gives row 65000, but class 66 gives 66000, which the cast
    // would wrap to row 464. The range test comes before the cast, so such a class takes the
    // unnamed text.
    const tb_Character_Info* row =
        rowId <= UINT16_MAX ? tables->FindCharacterInfo(static_cast<uint16_t>(rowId)) : nullptr;
    return tables->FindUIString(row ? static_cast<uint16_t>(row->nameTextId) : kUnnamedClassText);
}

bool CopyCharacterClassName(uint8_t characterClass, char16_t (&buffer)[80])
{
    // Cleared before the look-up, so that the early return leaves a terminated empty string and
    // not what the caller's buffer held.
    buffer[0] = u'\0';
    const tb_UI_String* name = GetCharacterClassName(characterClass);
    if (!name || name->text.empty()) return false;
    // One unit is kept for the terminator, so at most 79 units are copied and a longer name is
    // cut.
    const size_t length = std::min(name->text.size(), std::size(buffer) - 1);
    std::copy_n(name->text.data(), length, buffer);
    buffer[length] = u'\0';
    return true;
}

std::u16string GetLocationName(uint16_t locationId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // GetUIString fetches the manager again without a test, so this test must stay ahead of the
    // calls below.
    if (!tables) return {};
    // Districts are asked first, so an id held by both tables reads as the district. A district
    // row without a text gives an empty name; the maze table is not tried after it.
    if (const tb_district* district = tables->GetDistrict(locationId)) return GetUIString(district->nameTextId);
    if (const tb_Maze_Info* maze = tables->GetMazeInfo(locationId)) return GetUIString(maze->nameTextId);
    return {};
}

void FormatRemainTime(std::u16string& out, int64_t milliseconds, uint16_t hourWord, uint16_t minuteWord,
                      uint16_t secondWord)
{
    FormatRemainTimeParts(out, milliseconds, {UIText(hourWord), UIText(minuteWord), UIText(secondWord)}, false);
}

std::u16string FormatClearTime(int32_t seconds)
{
    constexpr uint16_t kClearHourWord = 771;
    constexpr uint16_t kClearMinuteWord = 770;
    constexpr uint16_t kClearSecondWord = 769;
    constexpr int64_t kClearMillisecondsPerSecond = 1000;
    // Widened before the multiplication: 3,000,000 seconds make 3,000,000,000 milliseconds, more
    // than 32 bits with a sign can hold. The clamp below brings that down to 2,147,483,647, which
    // is 596 hours, 31 minutes and 23 seconds.
    const int64_t milliseconds = static_cast<int64_t>(seconds) * kClearMillisecondsPerSecond;
    std::u16string text;
    FormatRemainTime(text,
                     static_cast<int32_t>(std::clamp<int64_t>(milliseconds, 0, std::numeric_limits<int32_t>::max())),
                     kClearHourWord, kClearMinuteWord, kClearSecondWord);
    return text;
}

void FormatRemainTimeWithDays(std::u16string& out, int32_t milliseconds, uint16_t dayWord, uint16_t hourWord,
                              uint16_t minuteWord, uint16_t secondWord)
{
    FormatRemainTimeWithDaysParts(out, milliseconds,
                                  {UIText(dayWord), UIText(hourWord), UIText(minuteWord), UIText(secondWord)}, false);
}
