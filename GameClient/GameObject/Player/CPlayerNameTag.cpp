// What a player's name plate shows: the name (with its number in some mazes), the relation to the local
// player, the titles, the echelon icon and the league texts, each by the display mode of the options.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/IEquippedTitles.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
constexpr int32_t kMazeKindNumbered = 5;
constexpr int32_t kShownForAll = 0;
constexpr int32_t kShownForOwnSide = 1;
constexpr int32_t kRelationSelf = 0;
constexpr int32_t kRelationStranger = 1;
constexpr int32_t kRelationOwnSide = 2;
constexpr int32_t kNamePlateList = 0;

std::u16string TitleText(int32_t titleId)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Title_Info* info = titleId > 0 ? tables.FindTitleInfo(static_cast<uint32_t>(titleId)) : nullptr;
    const tb_Title_String* text = info ? tables.FindTitleString(info->titleStringId) : nullptr;
    return text ? std::u16string(text->texts[0]) : std::u16string();
}

bool InNumberedMaze()
{
    return GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze &&
           GameWorldManager::GetInstance().GetCurrentMazeType() == kMazeKindNumbered;
}

void RefreshPvPHeadUpGauges(CPlayer& player)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (objects && objects->IsPvPMap()) player.UpdateHeadUpGauges();
}

int32_t RelationToLocalPlayer(const CPlayer& player)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* local = objects ? objects->GetMyPlayer() : nullptr;
    if (local == &player) return kRelationSelf;
    const uint32_t localId = local ? local->GetID() : 0;
    const int32_t localLeague = local ? local->NamePlate().GetLeagueId() : 0;
    const bool sameLeague = local && localLeague != 0 && localLeague == player.NamePlate().GetLeagueId();
    const bool ownSide = CParty::GetInstance().IsPartyMember(player.GetID(), localId) ||
                         CParty::IsPartyOrForceMember(player.GetID()) || sameLeague;
    return ownSide ? kRelationOwnSide : kRelationStranger;
}
} // namespace

PlayerNamePlate::NameTag CPlayer::BuildNameTag() const
{
    PlayerNamePlate::NameTag tag;
    tag.name = PlayerNamePlate::NameTagText(GetNameW(), m_namePlate.GetNameNumber(), InNumberedMaze());
    tag.relation = RelationToLocalPlayer(*this);
    const PlayerNamePlate::NameTagModes& modes = PlayerNamePlate::GetNameTagModes();
    // Mode 1 of the titles and the echelon shows them to the local player's party and force; a member of its
    // league alone is kin by relation but sees neither.
    const bool ownSide = tag.relation == kRelationSelf || CParty::IsPartyOrForceMember(GetID());
    if (modes.title == kShownForAll || (modes.title == kShownForOwnSide && ownSide))
    {
        // The local player shows the two display titles it has equipped; its worn pair is the effect titles.
        const IEquippedTitles* own = IEquippedTitles::Get();
        if (tag.relation != kRelationSelf)
            tag.titles = {TitleText(m_namePlate.GetTitleId()), TitleText(m_namePlate.GetSecondTitle())};
        else if (own)
            tag.titles = {TitleText(own->GetDisplayTitle(0)), TitleText(own->GetDisplayTitle(1))};
    }
    const bool echelonShown = modes.echelon == kShownForAll || (modes.echelon == kShownForOwnSide && ownSide);
    if (m_namePlate.GetEchelon() != 0 && echelonShown)
        if (const tb_Echelon* row = GameTableManager::GetInstance()->FindEchelon(m_namePlate.GetEchelon()))
            tag.echelonIcon = OS::Utf16ToUtf8(row->iconName) + ".png";
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* local = objects ? objects->GetMyPlayer() : nullptr;
    const bool sameLeague = local && local->m_namePlate.GetLeagueId() == m_namePlate.GetLeagueId();
    if (modes.league == kShownForAll || (modes.league == kShownForOwnSide && sameLeague))
        tag.league = m_namePlate.GetLeagueName();
    tag.marks = m_namePlate.GetLeagueMarks();
    return tag;
}

// The player's league as its plate shows it: the league id and name (from the received record, then from the
// league messages) and the image names of the league's symbol and background marks.
void CPlayer::SetLeagueInfo(int32_t leagueId, const std::u16string& leagueName, const std::u16string& symbolImage,
                            const std::u16string& backgroundImage)
{
    m_namePlate.SetLeague(leagueId, leagueName, {symbolImage, backgroundImage});
}

// Rebuilds the plate the head-up display draws for the player: its league marks, titles, name, league name,
// relation and echelon icon.
void CPlayer::UpdateNameTag()
{
    m_namePlate.SetNameTag(BuildNameTag());
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud) return;
    // An open personal shop shows the shop's plate instead.
    if (m_shopStall.ShowsPlate())
    {
        UpdateShopStallPlate();
        return;
    }
    const PlayerNamePlate::NameTag& tag = m_namePlate.GetNameTag();
    hud->SetCharacterStatInfo(GetID(), tag.marks[0], tag.marks[1], tag.titles[0], tag.titles[1], tag.name, tag.league,
                              tag.relation, OS::Utf8ToUtf16(tag.echelonIcon));
}

// Overhead displays (speech bubbles, hit numbers) sit at the class row's overhead height; a player without a
// row falls back to its model's height.
float CPlayer::GetOverheadHeight() const
{
    return m_pCharacterInfo ? static_cast<float>(m_pCharacterInfo->overheadHeight) : CMoverEx::GetOverheadHeight();
}

// Another player's name plate, made once the class row is known while the in-game HUD can make plates.
void CPlayer::CreateNamePlate()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud || !m_pCharacterInfo || IsLocalPlayer()) return;
    if (!hud->CreateCharacterHeadUpDisplay(GetID(), this, static_cast<float>(m_pCharacterInfo->overheadHeight)))
        return;
    UpdateNameTag();
    ApplyPvPHeadUp();
    if (m_namePlate.GetHeadUpFlag() == 1) SetHeadUpGauges(1.0f, 1.0f);
}

// The player's plates go with it, its speech bubble too: a plate left behind would follow a player who is gone.
void CPlayer::DeInitFunction()
{
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
    {
        hud->RemoveHeadUpDisplay(GetID(), HeadUpDisplay_cl::kCharacterPlateList);
        hud->RemoveHeadUpDisplay(GetID(), HeadUpDisplay_cl::kLinkedCharacterList);
        hud->RemoveHeadUpDisplay(GetID(), HeadUpDisplay_cl::kSpeechBubbleList);
    }
    CMoverEx::DeInitFunction();
}

// What the player's overhead entry shows in player-fight areas: the flag (1 there, 0 elsewhere) and the pair
// of values of the fight.
// Each also reaches the player's plate: the flag shows its gauge, the values are its point (shown when the
// first is not 0, with the second), the gauges fill it.
void CPlayer::SetHeadUpFlag(uint8_t flag)
{
    m_namePlate.SetHeadUpFlag(flag);
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetCharacterGaugeVisible(GetID(), flag != 0);
}

void CPlayer::SetHeadUpValues(int32_t first, int32_t second)
{
    m_namePlate.SetHeadUpValues(first, second);
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetCharacterPointInfo(GetID(), first != 0, second);
}

// The two gauges of the overhead entry (full at 1.0).
void CPlayer::SetHeadUpGauges(float first, float second)
{
    m_namePlate.SetHeadUpGauges(first, second);
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetCharacterGaugeInfo(GetID(), first, second);
}

// The plate's gauges: the HP share and the super-armour share (0 without a maximum).
void CPlayer::UpdateHeadUpGauges()
{
    const float maxHP = Stats().GetMaxHP();
    const float maxArmour = GetMaxSuperArmorGage();
    SetHeadUpGauges(maxHP > 0.0f ? Stats().GetHP() / maxHP : 0.0f,
                    maxArmour > 0.0f ? GetCurSuperArmorGage() / maxArmour : 0.0f);
}

// In player-fight areas a change of either value redraws the plate's gauges.
void CPlayer::SetHP(float hp)
{
    CMoverEx::SetHP(hp);
    RefreshPvPHeadUpGauges(*this);
}

void CPlayer::SetCurSuperArmorGage(float gauge)
{
    CMoverEx::SetCurSuperArmorGage(gauge);
    RefreshPvPHeadUpGauges(*this);
}

// The player's echelon (a tb_Echelon id, 0 for none), shown on its plate; a new echelon flashes like a level
// rise.
void CPlayer::SetEchelon(uint8_t echelon)
{
    m_namePlate.SetEchelon(echelon);
    PlayLevelUpFlash();
    UpdateNameTag();
}

// In a player-fight arena (maze kind 5) a stranger's name is hidden, the local player's, its party's and its
// league's shown; elsewhere nothing changes.
void CPlayer::RefreshHeadUpNameVisibility()
{
    if (WorldResourceHandler::GetInstance().m_mazeKind != kArenaMazeKind) return;
    HeadUpDisplay_cl* display = FindDialog<HeadUpDisplay_cl>();
    if (!display) return;
    if (!display->FindHeadUpDisplay(GetID(), kNamePlateList)) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* local = objects ? objects->GetMyPlayer() : nullptr;
    const int32_t leagueId = m_namePlate.GetLeagueId();
    const bool sameLeague = local && local != this && leagueId != 0 && local->m_namePlate.GetLeagueId() == leagueId;
    const CGeneral* general = CGeneral::GetInstance();
    const bool hidden = local != this && !CParty::GetInstance().IsPartyMember(GetID()) && !sameLeague &&
                        general && general->m_byPvPFlag != 0;
    display->SetHeadUpDisplayVisible(GetID(), kNamePlateList, !hidden);
}

void CPlayer::SetTitle(int32_t titleId, int32_t secondTitle)
{
    m_namePlate.SetTitles(titleId, secondTitle);
}
