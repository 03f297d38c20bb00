/*
 * Gathers the league manager's view of the player's league into one string and logs it as a single
 * line. The league data comes from the manager, while the name and marks at the end come from the
 * name plates of player objects, so the two sources can be compared in one line.
 */
#include "GameClient/Console/LeagueStateAction.h"

#include <string>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
std::string Utf8(const std::u16string& text)
{
    return OS::Utf16ToUtf8(text);
}

// Entries are parted by commas and their fields by colons, so two members read like
// "12:Ann:1,15:Bob:3". Without members the text is empty and the line shows "members()".
std::string MembersText(const CLeagueManager& leagues)
{
    std::string text;
    for (const auto& [id, member] : leagues.GetMembers())
    {
        if (!text.empty()) text += ",";
        text += std::to_string(id) + ":" + Utf8(member.name) + ":" + std::to_string(member.Grade());
    }
    return text;
}

// Reads what the player's name plate holds, not the league manager. An id without a player object,
// or a missing object manager, gives "12(none)" for id 12, so the caller needs no check of its
// own.
std::string PlayerLeagueText(uint32_t playerId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* player = objects ? objects->GetPlayer(playerId) : nullptr;
    if (!player) return std::to_string(playerId) + "(none)";
    const auto& marks = player->NamePlate().GetLeagueMarks();
    return std::to_string(playerId) + "(" + std::to_string(player->NamePlate().GetLeagueId()) + ", " +
           Utf8(player->NamePlate().GetLeagueName()) + ", " + Utf8(marks[0]) + ", " + Utf8(marks[1]) + ")";
}
} // namespace

bool LeagueStateAction::Do(const VArgList& args)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const STLeagueInfo& league = leagues.GetMyLeague();
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Without an object manager the id stays 0, and the line then ends its own part with
    // "me0(none)".
    const uint32_t me = objects ? objects->GetMyPlayerID() : 0;
    std::string line = "in(" + std::to_string(leagues.IsInLeague() ? 1 : 0) + ") id(" +
                       std::to_string(league.leagueId) + ") name(" + Utf8(league.name) + ") master(" +
                       std::to_string(league.masterId) + ":" + Utf8(league.masterName) + ") fund(" +
                       std::to_string(league.amount) + ") notice(" + Utf8(league.notice) + ") recruit(" +
                       Utf8(league.introduction) + ") open(" + std::to_string(league.openFlag) + ") positions(" +
                       Utf8(league.positionNames[0]) + "," + Utf8(league.positionNames[1]) + "," +
                       Utf8(league.positionNames[2]) + ") card(" + std::to_string(league.value7) + ") members(" +
                       MembersText(leagues) + ") cooldown(" + std::to_string(leagues.GetBoardCoolDown()) +
                       ") invitation(" + std::to_string(leagues.HasPendingInvitation() ? 1 : 0) + ") me" +
                       PlayerLeagueText(me);
    // The argument is read as a signed number and then cast, so -1 looks up player 4294967295.
    if (args.GetCount() > 0) line += " player" + PlayerLeagueText(static_cast<uint32_t>(args.AsInt(0)));
    // The finished text goes through "%s" so that a percent sign in a name or notice is printed
    // and not taken as a format.
    CDebugLog::GetInstance()->ShowLog(0, "League>> %s", line.c_str());
    return true;
}

