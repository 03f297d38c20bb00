// League requests: founding, lists and search, invitations and applications, the board and notices, names,
// rights and positions, the card, skills and the inventory view. A request with texts is sent as its league
// record, so each text has the one limit of the record field that the server reads it into; a longer text is
// refused rather than being cut.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"

#include <algorithm>

namespace
{
// Fills the record fields for which a request has no value of its own.
constexpr int32_t kZero = 0;

// All rows in this group share main number 34, so the sub number alone tells these requests apart.
constexpr RequestRow kCreate = QM_REQUEST(34, 1, LEAGUE_CREATE);
constexpr RequestRow kApplicant = QM_REQUEST(34, 5, LEAGUE_APPLICANT);
constexpr RequestRow kBoard = QM_REQUEST(34, 8, LEAGUE_BOARD);
constexpr RequestRow kInvite = QM_REQUEST(34, 19, LEAGUE_INVITE);
constexpr RequestRow kInviteAccept = QM_REQUEST(34, 20, LEAGUE_INVITE_ACCEPT);
constexpr RequestRow kApplicantAccept = QM_REQUEST(34, 24, LEAGUE_APPLICANT_ACCEPT);
constexpr RequestRow kSearch = QM_REQUEST(34, 32, LEAGUE_SEARCH);
constexpr RequestRow kOverlapName = QM_REQUEST(34, 33, LEAGUE_OVERLAP_NAME);
constexpr RequestRow kNoticeChange = QM_REQUEST(34, 41, LEAGUE_NOTICE_CHANGE);
constexpr RequestRow kNameChange = QM_REQUEST(34, 48, LEAGUE_NAME_CHANGE);
constexpr RequestRow kCardChange = QM_REQUEST(34, 49, LEAGUE_CARD_CHANGE);
constexpr RequestRow kAuthChange = QM_REQUEST(34, 50, LEAGUE_AUTH_CHANGE);
constexpr RequestRow kPositionNameChange = QM_REQUEST(34, 51, LEAGUE_POSITION_NAME_CHANGE);
constexpr RequestRow kRecruitNotice = QM_REQUEST(34, 71, LEAGUE_RECRUIT_NOTICE);
} // namespace

bool CQMSocket::send_eSUB_CMD_LEAGUE_CREATE(const std::u16string& name, int32_t founderId, int32_t confirm)
{
    // A zero confirm stops the request here; the value itself is never sent.
    if (name.empty() || confirm == 0)
        return false;
    // The founder's id takes the first of three numbers, and the other two are zero.
    return Send(kCreate, STLeagueCreateRequest{name, {founderId, kZero, kZero}});
}

bool CQMSocket::send_eSUB_CMD_LEAGUE_APPLICANT(int32_t league, int32_t playerId, const std::u16string& name,
                                               int16_t level)
{
    if (name.empty())
        return false;
    // The level travels in value1, and fields not named here keep the record's defaults. The id is
    // converted to unsigned, so a negative one would wrap: -1 becomes 4294967295.
    return Send(kApplicant, STLeagueApplicantInfo{.leagueId = league,
                                                  .charId = static_cast<uint32_t>(playerId),
                                                  .name = name,
                                                  .value1 = level});
}

bool CQMSocket::send_eSUB_CMD_LEAGUE_BOARD(int32_t league, const std::u16string& title, const std::u16string& body)
{
    // A post needs both a title and a body, unlike the notices below, where an empty text has a
    // meaning.
    if (title.empty() || body.empty())
        return false;
    // The league's number goes into value2 in this record, not into a leagueId field.
    return Send(kBoard, STLeagueBoardInfo{.value2 = static_cast<uint32_t>(league), .name = title, .text = body});
}

bool CQMSocket::send_eSUB_CMD_LEAGUE_INVITE(const std::u16string& ownName, const std::u16string& leagueName,
                                            const std::u16string& targetName, int32_t a, int32_t b)
{
    if (ownName.empty() || leagueName.empty() || targetName.empty())
        return false;
    // The record wants league, target, own name, which is not the parameter order. All three are
    // the same string type, so a swap would compile without complaint and send the names in the
    // wrong places.
    return Send(kInvite, STLeagueInviteInfo{leagueName, targetName, ownName, {a, b, kZero, kZero}});
}

bool CQMSocket::send_eSUB_CMD_LEAGUE_INVITE_ACCEPT(int32_t first, int32_t second, int32_t third,
                                                   const std::u16string& name)
{
    if (name.empty())
        return false;
    // The parameters map to the record out of order: called with 7, 20 and 30, this sends inviter
    // 20, invited 30 and league 7.
    return Send(kInviteAccept, STLeagueInviteAcceptInfo{.inviterId = second,
                                                        .invitedId = static_cast<uint32_t>(third),
                                                        .name = name,
                                                        .leagueId = first});
}

bool CQMSocket::send_eSUB_CMD_LEAGUE_APPLICANT_ACCEPT(int32_t applicant, const std::u16string& name, int32_t league)
{
    if (name.empty())
        return false;
    // The designated names keep the two int32_t values, applicant and league, from being mixed up,
    // as they stand on either side of the name.
    return Send(kApplicantAccept,
                STLeagueApplicantAcceptInfo{.applicant = applicant, .name = name, .leagueId = league});
}

bool CQMSocket::send_eSUB_CMD_LEAGUE_SEARCH(uint8_t mode, const std::u16string& text)
{
    if (text.empty())
        return false;
    // The text goes into the first string when searching by name (mode 0), else into the second.
    STLeagueSearchRequest search;
    // The mode is sent unchanged, so 1 and 5 both use the second string yet reach the server as
    // different kinds. The string not chosen stays at its default.
    search.kind = mode;
    (mode == 0 ? search.text1 : search.text2) = text;
    return Send(kSearch, search);
}

bool CQMSocket::send_eSUB_CMD_LEAGUE_OVERLAP_NAME(const std::u16string& name)
{
    // An empty name returns false before Send is reached. The name goes out as a bare text field
    // limited to kLeagueNameChars, with no league record around it.
    return !name.empty() && Send(kOverlapName, Rec::WText<kLeagueNameChars>(name));
}

// An empty notice clears the league's notice.
bool CQMSocket::send_eSUB_CMD_LEAGUE_NOTICE_CHANGE(int32_t league, const std::u16string& notice)
{
    return Send(kNoticeChange, STLeagueNoticeInfo{.leagueId = league, .notice = notice});
}

bool CQMSocket::send_eSUB_CMD_LEAGUE_NAME_CHANGE(int32_t first, uint8_t second, int16_t third,
                                                 const std::u16string& name)
{
    // The record is filled by position, so its member order must stay the same as this parameter
    // order.
    return !name.empty() && Send(kNameChange, STLeagueNameChangeRequest{first, second, third, name});
}

// Called with 1, 2, 3, 4, this sends 1, 3, 2, 4. The second value must fit 16 bits, since the cast
// drops the rest: 65537 would go out as 1.
bool CQMSocket::send_eSUB_CMD_LEAGUE_CARD_CHANGE(int32_t first, int32_t second, int32_t third, int32_t fourth)
{
    // The server reads the second value as 16 bits, after the third.
    return Send(kCardChange, first, third, static_cast<int16_t>(second), fourth);
}

// Both arrays must hold at least as many elements as the record's grade and rights arrays. The
// copy lengths come from the record, and just null pointers are caught here.
bool CQMSocket::send_eSUB_CMD_LEAGUE_AUTH_CHANGE(const int32_t* grades, const int32_t* rights)
{
    if (!grades || !rights)
        return false;
    STLeagueAuthInfo auth;
    std::copy_n(grades, auth.grade.size(), auth.grade.begin());
    std::copy_n(rights, auth.rights.size(), auth.rights.begin());
    return Send(kAuthChange, auth);
}

// An empty name clears the position's name.
bool CQMSocket::send_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE(int32_t position, const std::u16string& name)
{
    // The members after the name carry nothing for this request and are set to zero and to an
    // empty value.
    return Send(kPositionNameChange, STLeaguePositionNameInfo{position, name, kZero, {}});
}

// An empty recruit notice clears it.
bool CQMSocket::send_eSUB_CMD_LEAGUE_RECRUIT_NOTICE(int32_t league, const std::u16string& notice)
{
    // This record keeps the notice in its text field, whereas the ordinary league notice uses one
    // called notice.
    return Send(kRecruitNotice, STLeagueRecruitNoticeInfo{.leagueId = league, .text = notice});
}

#include "GameClient/Network/Senders/LeagueSenders.inc"
