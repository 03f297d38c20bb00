// The party board's lists: the rows of its two list clips, the apply pop-up's members, the portal lists of the
// registration pop-ups and of the filter, and the checks of a new posting.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Party/PartyTexts.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
// The index is the zero-based purpose of a posting, so the order is fixed: purpose 0 shows 31102
// and purpose 3 shows 31105. The registration pop-up counts one higher, and OnPopupConfirmBtnClick
// checks its index against the size of this table.
constexpr uint16_t kBoardPurposeTexts[] = {31102, 31103, 31104, 31105};
constexpr uint16_t kBoardTextAnyPortal = 31105;
constexpr uint16_t kTextMinutesLeft = 31079;
constexpr uint16_t kTextApplyButton = 31080;
constexpr uint16_t kTextInviteButton = 31084;
constexpr uint16_t kTextInfoButton = 31085;
constexpr uint16_t kBoardTextOffline = 2502;
constexpr uint16_t kBoardTextOk = 1;
constexpr uint16_t kTextSlangTitle = 49600;
constexpr uint16_t kTextSlangText = 49620;
constexpr uint16_t kTextLevelTitle = 31125;
constexpr uint16_t kTextLevelRefused = 31177;
constexpr int32_t kLevelRefusedBox = 31177;
constexpr uint16_t kNoPurposePopup = 20013;
constexpr int32_t kPartyErrorBox = 1;
constexpr int32_t kSlangBox = -1;
// Counted in UTF-16 units, after the conversion from UTF-8; it limits both the poster's name and
// the comment.
constexpr size_t kPostingTextChars = 20;
// The maze kinds a party may be sought for.
constexpr uint8_t kBoardMazeKinds[] = {0, 2, 8};

// Widens byte by byte, which is right for ASCII alone. The callers here pass digits and a slash;
// other text needs OS::Utf8ToUtf16.
std::u16string BoardWide(const char* text)
{
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

std::u16string BoardMinutesText(int32_t minutes)
{
    std::u16string text = GetUIString(kTextMinutesLeft);
    const size_t at = text.find(u"{0}");
    // Replaces the first placeholder and nothing more. A table text without "{0}" comes back
    // unchanged, so the number is then not shown.
    if (at != std::u16string::npos) text.replace(at, 3, BoardWide(std::to_string(minutes).c_str()));
    return text;
}

std::u16string BoardPurposeText(int32_t purpose)
{
    return purpose >= 0 && purpose < static_cast<int32_t>(std::size(kBoardPurposeTexts))
               ? GetUIString(kBoardPurposeTexts[purpose])
               : std::u16string();
}

std::u16string BoardPortalName(uint32_t portalId)
{
    // The range check comes before the cast because the cast keeps the low 16 bits: 65537 would
    // turn into 1 and show another portal's name. An id out of range or without a row gets the
    // any-portal text.
    const tb_Maze_Portal* portal =
        portalId <= UINT16_MAX ? GameTableManager::GetInstance()->GetMazePortal(static_cast<uint16_t>(portalId))
                               : nullptr;
    return portal ? GetUIString(portal->nameTextId) : GetUIString(kBoardTextAnyPortal);
}

// Whether one of the portal's first mazes is one a party may be sought for at the player's level.
bool LeadsToPartyMaze(const tb_Maze_Portal& portal, int32_t level)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    for (size_t slot = 0; slot < tb_Maze_Portal::kSlots; ++slot)
    {
        // Looks at the mazes under index 0 alone; an id of 0 marks an empty slot and is passed
        // over without a table lookup.
        const uint16_t mazeId = portal.MazeId(0, slot);
        const tb_Maze_Info* maze = mazeId != 0 ? tables->GetMazeInfo(mazeId) : nullptr;
        // Kind and level must both hold for the same maze. A kind 2 maze that requires level 30
        // counts for a level 30 player but not for a level 29 one; a kind 1 maze does not count at
        // any level.
        if (maze && std::find(std::begin(kBoardMazeKinds), std::end(kBoardMazeKinds), maze->kind) !=
                        std::end(kBoardMazeKinds) &&
            maze->requiredLevel <= level)
            return true;
    }
    return false;
}

// Shared store between SetPlaySceneQuery, which fills it, and BuildPortalList, which asks it.
// Being a local static it is built at first use, so it can be set early in start-up; until then it
// holds an empty function.
std::function<bool()>& BoardPlaySceneQuery()
{
    static std::function<bool()> query;
    return query;
}

// The board's OK button: UI text 1, or "OK" while the table lacks it.
std::u16string BoardOkLabel()
{
    const std::u16string ok = GetUIString(kBoardTextOk);
    return ok.empty() ? u"OK" : ok;
}

void OpenBoardBox(std::u16string title, std::u16string text, int32_t boxId, std::u16string button)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    // Without the message box dialog the message is dropped, and the caller carries on as if it
    // had been shown.
    if (!box) return;
    MessageBoxRequest request;
    request.title = std::move(title);
    request.text = std::move(text);
    request.boxId = boxId;
    request.callback = [](int32_t) { return true; };
    request.button1 = std::move(button);
    box->OpenMessageBox(std::move(request));
}
} // namespace

// Rewrites the array the list clip already owns: it empties "dataArray", lets make fill one new
// object for each row, and then tells the clip to redraw. An empty rows vector therefore clears
// the list on screen. If the clip has no movie or no such array, nothing is changed.
template <class MakeRow>
void PartySearchDialog_cl::FillList(const char* clip, const std::vector<PartyBoardRow>& rows, MakeRow make) const
{
    const VScaleformValue list = GetMovieValue(clip);
    VScaleformValue entries;
    VScaleformMovieInstance* movie = list.GetMovie();
    if (!movie || !list.GetMember("dataArray", entries) || !entries.IsArray()) return;
    entries.ClearElements();
    for (const PartyBoardRow& row : rows)
    {
        VScaleformValue entry;
        if (!movie->CreateObject(entry)) return;
        make(entry, row);
        entries.PushBack(entry);
    }
    list.Apply("UpdateList");
}

void PartySearchDialog_cl::FillSearchList(const std::vector<PartyBoardRow>& rows) const
{
    // Worked out once for the whole list and captured by value: while the player has a posting of
    // their own, bEnable is false on every row.
    const bool ownPosting =
        CPartyMatchingManager::GetInstance().HasOwnRecruit(LocalPlayerView::ObjectId()) && LocalPlayerView::Exists();
    FillList(kSearchListClip, rows,
             [ownPosting](VScaleformValue& entry, const PartyBoardRow& row)
             {
                 char people[16];
                 std::snprintf(people, sizeof(people), "%d/%d", row.memberCount, kPartySize);
                 entry.SetMember("label", VScaleformValue(row.comment));
                 entry.SetMember("purpose", VScaleformValue(BoardPurposeText(row.purpose)));
                 entry.SetMember("name", VScaleformValue(row.name));
                 entry.SetMember("people", VScaleformValue(BoardWide(people)));
                 entry.SetMember("time", VScaleformValue(BoardMinutesText(row.minutes)));
                 entry.SetMember("bEnable", VScaleformValue(!ownPosting));
                 entry.SetMember("id", VScaleformValue(row.id));
                 entry.SetMember("portal", VScaleformValue(BoardPortalName(row.portalId)));
                 entry.SetMember("btnLabel", VScaleformValue(GetUIString(kTextApplyButton)));
             });
}

void PartySearchDialog_cl::FillStandList(const std::vector<PartyBoardRow>& rows) const
{
    const CParty& party = CParty::GetInstance();
    // True for a member of a party who does not lead it; a player without a party is no follower
    // and may invite.
    const bool follower = party.IsParty() && party.IsPartyLeader() == 0;
    const uint32_t me = LocalPlayerView::Exists() ? LocalPlayerView::ObjectId() : 0;
    FillList(kStandListClip, rows,
             [follower, me](VScaleformValue& entry, const PartyBoardRow& row)
             {
                 // This list fills the same field names as the search list with other content:
                 // label holds the character's name, purpose the level, name the class text and
                 // people the place. A renamed field has to match what the clip reads.
                 entry.SetMember("label", VScaleformValue(row.name));
                 entry.SetMember("purpose", VScaleformValue(row.level));
                 entry.SetMember("name", VScaleformValue(GetCharacterInfoText(row.classId)));
                 entry.SetMember("people", VScaleformValue(PartyPlaceName(row.locationId)));
                 entry.SetMember("time", VScaleformValue(BoardMinutesText(row.minutes)));
                 entry.SetMember("id", VScaleformValue(row.id));
                 entry.SetMember("btnLabel0", VScaleformValue(GetUIString(kTextInviteButton)));
                 entry.SetMember("btnLabel1", VScaleformValue(GetUIString(kTextInfoButton)));
                 // A follower gets every row disabled, anyone else just their own. The test for 0
                 // matters when no local player exists: me is then 0, and a row with id 0 must not
                 // count as the player's own.
                 entry.SetMember("enable", VScaleformValue(!(me != 0 && row.id == me) && !follower));
                 entry.SetMember("portal", VScaleformValue(BoardPortalName(row.portalId)));
             });
}

// An offline member's location id is not looked up; the offline text takes the place's position in
// the arguments.
void PartySearchDialog_cl::AddPopupFindList(const std::u16string& name, int32_t level, int32_t classId,
                                            int32_t locationId, bool online) const
{
    InvokeRoot("AddPopupFindList", VScaleformValueArg{name, level, GetCharacterInfoText(classId),
                                                      online ? PartyPlaceName(locationId) : GetUIString(kBoardTextOffline)});
}

// Replaces the earlier query. Passing an empty function is allowed: BuildPortalList then stops at
// its first check and offers no portal but the any-portal entry.
void PartySearchDialog_cl::SetPlaySceneQuery(std::function<bool()> query)
{
    BoardPlaySceneQuery() = std::move(query);
}

// Rebuilds the portals a posting can name, for the player's present district and level. The
// confirm handler reads the pop-up's portal index against this vector, so after a rebuild
// SetPortalDropdown has to send the labels again, or an index chosen from the old list would point
// at a different portal.
void PartySearchDialog_cl::BuildPortalList()
{
    // Entry 0 stands for any portal and is put in before the early return, so the list has at
    // least this one choice even outside a district.
    m_registrationPortals.assign(1, 0);
    // The query is tested before it is called, since calling an empty std::function throws.
    if (!BoardPlaySceneQuery() || !BoardPlaySceneQuery()() || !LocalPlayerView::Exists() || !HasMovieValue(kRootClip) ||
        !WorldResourceHandler::GetInstance().IsInDistrict())
        return;
    const int32_t district = CPacketParser::GetInstance().CurrentDistrictId();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (const MiniMapControl_cl* minimap = CMapDataManager::FindMiniMapControl())
    {
        std::vector<int32_t> guiIds;
        minimap->CollectPortalGuiIds(guiIds);
        // A negative id from the minimap becomes a very large unsigned one, -1 becoming
        // 4294967295, and the range check below then removes it.
        for (const int32_t id : guiIds) m_registrationPortals.push_back(static_cast<uint32_t>(id));
    }
    else
    {
        for (const tb_Maze_Portal& portal : tables->GetTable<tb_Maze_Portal>())
            if (portal.DistrictId() == district) m_registrationPortals.push_back(portal.id);
    }
    const int32_t level = LocalPlayerView::Level();
    // Filters both sources alike. The any-portal entry is kept by hand, because 0 would otherwise
    // be looked up as a portal and could be removed.
    std::erase_if(m_registrationPortals,
                  [tables, level](uint32_t id)
                  {
                      if (id == 0) return false;
                      const tb_Maze_Portal* portal =
                          id <= UINT16_MAX ? tables->GetMazePortal(static_cast<uint16_t>(id)) : nullptr;
                      return !portal || !LeadsToPartyMaze(*portal, level);
                  });
    // The ids are unsigned, so the 0 entry sorts to the front and index 0 keeps meaning any
    // portal.
    std::sort(m_registrationPortals.begin(), m_registrationPortals.end());
}

// Gives exactly one label for each id, in the same order. An id without a row still gets the
// any-portal label instead of being skipped, because a skipped one would shift every later label
// away from its id.
std::vector<VScaleformValue> PartySearchDialog_cl::PortalLabels(const std::vector<uint32_t>& portalIds) const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    std::vector<VScaleformValue> labels;
    for (const uint32_t id : portalIds)
    {
        const tb_Maze_Portal* portal =
            id != 0 && id <= UINT16_MAX ? tables->GetMazePortal(static_cast<uint16_t>(id)) : nullptr;
        if (!portal)
        {
            labels.emplace_back(GetUIString(kBoardTextAnyPortal));
            continue;
        }
        const std::u16string name = GetUIString(portal->nameTextId);
        // A portal whose name text is missing is shown as a single space, so its entry is not an
        // empty string.
        labels.emplace_back(name.empty() ? std::u16string(u" ") : name);
    }
    return labels;
}

// Mode 0 feeds the pop-up's maze list and any other mode the register menu; both get the labels of
// the same vector, as BuildPortalList last left it.
void PartySearchDialog_cl::SetPortalDropdown(int32_t mode) const
{
    InvokeRoot(mode == 0 ? "SetPopupMazeList" : "SetRegisterDropdownMenu",
               VScaleformValueArg(PortalLabels(m_registrationPortals)));
}

void PartySearchDialog_cl::SetDropdownPortalFilter(const std::vector<uint32_t>& portalIds)
{
    // The result is 0 followed by the distinct ids in rising order: {7, 0, 3, 7} gives {0, 3, 7}.
    // Sorting and removing duplicates start at the second element, which is valid even for empty
    // input because the leading 0 is always there.
    m_filterPortals.assign(1, 0);
    for (const uint32_t id : portalIds)
        if (id != 0) m_filterPortals.push_back(id);
    std::sort(m_filterPortals.begin() + 1, m_filterPortals.end());
    m_filterPortals.erase(std::unique(m_filterPortals.begin() + 1, m_filterPortals.end()), m_filterPortals.end());
    InvokeRoot("SetDropdownPortalFilter", VScaleformValueArg(PortalLabels(m_filterPortals)));
}

void PartySearchDialog_cl::_OnPopupConfirmBtnClick(const VOnExternalInterfaceCall& call)
{
    OnPopupConfirmBtnClick(call.Arg(0).GetString(), call.Arg(1).GetInt(), call.Arg(2).GetInt(), call.Arg(3).GetInt(),
                           call.Arg(4).GetInt());
}

// Every refusal opens its box and sends nothing; the comment is cut to the posting's field.
void PartySearchDialog_cl::OnPopupConfirmBtnClick(const std::string& comment, int32_t purposeIndex, int32_t minimum,
                                                  int32_t maximum, int32_t portalIndex) const
{
    if (!HasMovieValue(kRootClip)) return;
    std::u16string text = OS::Utf8ToUtf16(comment);
    const CParty& party = CParty::GetInstance();
    const size_t members = PartyMemberCount();
    // Refuses a member who does not lead the party, and also a leader whose party is already full.
    if ((party.IsParty() && party.IsPartyLeader() == 0) || members >= static_cast<size_t>(kPartySize))
    {
        // No UI text holds this message; its button takes the board's OK text, as the other boxes do.
        OpenBoardBox(u"Error", u"Party Error", kPartyErrorBox, BoardOkLabel());
        return;
    }
    // The slang check works on a copy. Its result decides only whether to refuse; the posting
    // below takes its comment from the text as typed.
    std::u16string filtered = text;
    if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>(); chat && chat->FilterSlang(filtered))
    {
        OpenBoardBox(GetUIString(kTextSlangTitle), GetUIString(kTextSlangText), kSlangBox, BoardOkLabel());
        return;
    }
    // The upper bound itself is allowed because the pop-up's index is one above the purpose: 4 is
    // valid and becomes purpose 3, while 5 is refused. This refusal writes to the log and opens no
    // box.
    if (purposeIndex < 0 || purposeIndex > static_cast<int32_t>(std::size(kBoardPurposeTexts)))
    {
        CDebugLog::GetInstance()->ShowLog(1, "OnPopupConfirmBtnClick>> purpose out of range(%d)", purposeIndex);
        return;
    }
    // Index 0 means that no purpose was chosen yet, so the player is asked to pick one.
    if (purposeIndex == 0)
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kNoPurposePopup, kNoPurposePopup, [](int32_t) { return true; });
        return;
    }
    // Both levels must lie between 1 and kTopPartyLevel, and equal ones are accepted: 30 to 30
    // passes, 31 to 30 is refused.
    if (minimum <= 0 || maximum <= 0 || minimum > maximum || minimum > kTopPartyLevel || maximum > kTopPartyLevel)
    {
        OpenBoardBox(GetUIString(kTextLevelTitle), GetUIString(kTextLevelRefused), kLevelRefusedBox, GetUIString(kBoardTextOk));
        return;
    }
    // Closes the pop-up only once every check has passed; a refusal returns earlier and does not
    // ask the movie to close it. The server's answer is not awaited.
    InvokeRoot("SetPartyPopupClose");
    // The record's own order, which the server's postings follow too: the poster's name before the levels, the
    // comment after the purpose.
    STPartyRecruitInfo posting;
    // A player without a party posts with id 0.
    posting.recruitId = party.IsParty() ? static_cast<int32_t>(party.GetPartyId()) : 0;
    posting.name = OS::Utf8ToUtf16(LocalPlayerView::Name()).substr(0, kPostingTextChars);
    posting.value1 = static_cast<int16_t>(minimum);
    posting.value2 = static_cast<int16_t>(maximum);
    // Back to the zero-based purpose that BoardPurposeText reads: index 1 is sent as 0 and shows
    // text 31102 on the board.
    posting.value3 = static_cast<uint8_t>(purposeIndex - 1);
    posting.title = text.substr(0, kPostingTextChars);
    // The cast loses nothing, as the count was found to be below kPartySize above.
    posting.value4 = static_cast<uint8_t>(members);
    // An index outside the list, such as -1 for no selection, falls back to 0, the same value as
    // the any-portal entry.
    const uint32_t portal = portalIndex >= 0 && static_cast<size_t>(portalIndex) < m_registrationPortals.size()
                                ? m_registrationPortals[static_cast<size_t>(portalIndex)]
                                : 0;
    posting.values = {0, static_cast<int32_t>(portal), 0, 0};
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_RECRUIT_ADD(posting);
}
