// What a player's name plate shows beside its name, the process-wide display modes and the texts of the plate.
#include "GameClient/GameObject/Player/PlayerNamePlate.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "Platform/OS/TextConvert.h"

namespace
{
PlayerNamePlate::NameTagModes& Modes()
{
    // Built on the first call, so the modes can be used even while other statics are being
    // initialized; until set, all three are 0.
    static PlayerNamePlate::NameTagModes modes;
    return modes;
}
} // namespace

void PlayerNamePlate::SetNameTagModes(const NameTagModes& modes)
{
    Modes() = modes;
}

const PlayerNamePlate::NameTagModes& PlayerNamePlate::GetNameTagModes()
{
    return Modes();
}

std::array<std::u16string, 2> PlayerNamePlate::LeagueMarkImages(uint32_t markWord)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // Without the table manager or the mark's row the image name stays empty, with no bare ".png"
    // left over.
    const auto image = [tables](uint32_t markId)
    {
        const tb_League_Mark* row = tables ? tables->FindLeagueMark(markId) : nullptr;
        return row ? std::u16string(row->name) + u".png" : std::u16string();
    };
    // The word 0x00020005 looks up row 5 for the first image and row 2 for the second.
    return {image(markWord & 0xFFFFu), image(markWord >> 16)};
}

std::u16string PlayerNamePlate::NameTagText(const std::u16string& name, int32_t number, bool numbered)
{
    // Number 0 means no number was given, so the name stays plain even where players are numbered;
    // number 7 turns "Name" into "Name (7)".
    if (!numbered || number == 0) return name;
    return name + u" (" + OS::Utf8ToUtf16(std::to_string(number)) + u")";
}

void PlayerNamePlate::SetLeague(int32_t leagueId, const std::u16string& leagueName,
                                const std::array<std::u16string, 2>& marks)
{
    m_leagueId = leagueId;
    m_leagueName = leagueName;
    m_leagueMarks = marks;
}

void PlayerNamePlate::SetTitles(int32_t titleId, int32_t secondTitle)
{
    m_titleId = titleId;
    m_secondTitle = secondTitle;
}
