// The community window's recruiting tab: registering on the server's friend recruiting board, searching it, the
// board's tile list and the users the server recommends.
#include "GameClient/UI/Community/CommunityDialog_cl.h"

#include <algorithm>

#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
// Upper bound for the loop in RefreshRecommendFriends: with five recommended users, slots 0 to 2
// are sent and the last two are ignored.
constexpr size_t kCommunityRecommendSlots = 3;
constexpr const char* kCommunityBoardArray = "recommendDataArray";

// An offline user gets an empty text, so the movie shows no level for them. The tiles and the
// recommend slots both take their level text from here.
std::u16string CommunityOnlineLevelText(const CommunityFriendInfo& entry)
{
    return entry.online != 0 ? FormatUIStringNumber(CommunityDialog_cl::kOnlineLevelText, entry.level) : u"";
}

// Each appearance step moves the image on by six: class 2 gives image 2 with appearance 0 and
// image 8 with appearance 1. Two pairs can share a number once class ids span more than six
// consecutive values.
int32_t CommunityClassImage(const CommunityFriendInfo& entry)
{
    return static_cast<int32_t>(entry.classId) + 6 * entry.appearance;
}

// The movie's search numbers go to the server as bytes; a value the movie gives outside them is held at the edge.
uint8_t CommunitySearchByte(double value)
{
    // The clamp has to come before the cast, because converting a double outside the byte range is
    // undefined. 300.0 becomes 255, -1.0 becomes 0, and 3.7 loses its fraction and becomes 3.
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
}

// The order of the three bytes is the request's layout: the two search numbers first, the class
// last.
void SendCommunityRecruitSearch(uint8_t first, uint8_t second, uint8_t classId)
{
    STRecruitListRequest request;
    request.bytes = {first, second, classId};
    CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_RECRUIT_LIST(request);
}

// The board array of the root; logs under the operation's name when it is missing or not an array.
bool ReadCommunityBoardArray(const VScaleformValue& root, const char* operation, VScaleformValue& board)
{
    if (!root.GetMember(kCommunityBoardArray, board))
    {
        CDebugLog::GetInstance()->ShowLog(2, "%s not find arrRecommendDatas", operation);
        return false;
    }
    // A member of another type is refused here because the callers append to it or hand it to a
    // data provider as an array.
    if (!board.IsArray())
    {
        CDebugLog::GetInstance()->ShowLog(2, "%s invalid type", operation);
        return false;
    }
    return true;
}
} // namespace

void CommunityDialog_cl::SetRecruitCondition(uint8_t registered)
{
    // Kept as received, while the movie only gets a bool, so any non-zero value shows as
    // registered.
    m_recruitCondition = registered;
    InvokeRoot("SetRecruitCondition", VScaleformValueArg{VScaleformValue(registered != 0)});
}

void CommunityDialog_cl::SearchRecruits(int32_t position, double first, double second) const
{
    // The position comes from the movie and is checked while still signed; cast to size_t first, a
    // negative one would turn into a huge index.
    if (position < 0 || position >= static_cast<int32_t>(kDropdownPositions))
    {
        CDebugLog::GetInstance()->ShowLog(2, "CommunityDialog_cl::SearchRecruits invalid position(%d)", position);
        return;
    }
    const int32_t classId = m_classByDropdown[static_cast<size_t>(position)];
    // A negative class marks a position with no class behind it. The search is dropped without a
    // log, and the value never reaches the byte cast below.
    if (classId < 0) return;
    SendCommunityRecruitSearch(CommunitySearchByte(first), CommunitySearchByte(second), static_cast<uint8_t>(classId));
}

void CommunityDialog_cl::_OnSearchClick(const VOnExternalInterfaceCall& call)
{
    SearchRecruits(call.Arg(0).GetInt(), call.Arg(1).GetNumber(), call.Arg(2).GetNumber());
}

void CommunityDialog_cl::_OnRecommendResetClick(const VOnExternalInterfaceCall&)
{
    // Reset sends zeros for all three bytes directly, without going through the dropdown's class
    // table.
    SendCommunityRecruitSearch(0, 0, 0);
}

// First of three steps: this empties the board array, AddFriendRecruit appends tiles to it, and
// EndAddFriendRecruit hands it to the list. Without this step new tiles would follow those of the
// previous search.
void CommunityDialog_cl::BeginAddFriendRecruit() const
{
    VScaleformValue board;
    if (!GetMovieValue(kRootClip).GetMember(kCommunityBoardArray, board)) return;
    if (board.IsUndefined() || board.IsNull())
        CDebugLog::GetInstance()->ShowLog(2, "BeginAddFriendRecruit not find arrRecommendDatas");
    else
        board.ClearElements();
}

void CommunityDialog_cl::AddFriendRecruit(const std::vector<CommunityFriendInfo>& entries) const
{
    if (entries.empty()) return;
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformMovieInstance* movie = root.GetMovie();
    VScaleformValue board;
    // Tiles are objects created by the movie, so without one there is nothing to append.
    if (!movie || !ReadCommunityBoardArray(root, "AddFriendRecruit", board)) return;
    for (const CommunityFriendInfo& entry : entries)
    {
        VScaleformValue tile;
        // A tile that cannot be created is skipped and the rest still go in, so the board may hold
        // fewer tiles than there were entries.
        if (!movie->CreateObject(tile)) continue;
        tile.SetMember("str0", VScaleformValue(entry.name));
        tile.SetMember("str1", VScaleformValue(CommunityOnlineLevelText(entry)));
        tile.SetMember("str2", VScaleformValue(entry.locationText));
        tile.SetMember("str3", VScaleformValue(entry.memo));
        // The movie's icon numbers run one above the record's: icon 0 is sent as 1.
        tile.SetMember("iconNum", VScaleformValue(static_cast<int32_t>(entry.iconNumber) + 1));
        tile.SetMember("imgNum", VScaleformValue(CommunityClassImage(entry)));
        tile.SetMember("nID", VScaleformValue(entry.characterId));
        // Despite its name this member carries the online flag, not a position.
        tile.SetMember("bIndex", VScaleformValue(entry.online != 0));
        board.PushBack(tile);
    }
}

void CommunityDialog_cl::EndAddFriendRecruit() const
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformValue page;
    VScaleformValue tileList;
    if (!root.GetMember("recruitPage", page) || !page.IsDisplayObject() || !page.GetMember("StileList", tileList) ||
        !tileList.IsDisplayObject())
        return;
    VScaleformValue board;
    if (!ReadCommunityBoardArray(root, "EndAddFriendRecruit", board)) return;
    VScaleformMovieInstance* movie = root.GetMovie();
    VScaleformValue provider;
    const VScaleformValueArg source{board};
    // The array is passed as the constructor argument of a new data provider, so tiles appended
    // earlier reach the list only through this step.
    if (!movie || !movie->CreateObject(provider, VScaleformMovieInstance::kDataProviderClass, &source)) return;
    if (!tileList.SetMember("dataProvider", provider))
        CDebugLog::GetInstance()->ShowLog(2, "EndAddFriendRecruit error setmember dataprovider");
    // Makes the list component redraw at once instead of waiting for its next scheduled
    // validation.
    tileList.Apply("validateNow");
}

void CommunityDialog_cl::RefreshRecommendFriends() const
{
    CCommunityManager& community = CCommunityManager::GetInstance();
    // Returning here while the movie is absent leaves the changed flag set, so a later call still
    // delivers the recommendations.
    if (!community.HaveRecommendationsChanged() || !HasMovieValue(kRootClip)) return;
    InvokeRoot("SetRecommendButtonSelectedClear");
    const std::vector<CommunityFriendInfo> recommended = community.GetRecommendList();
    // Only slots with a user behind them are sent: with two recommended users, slot 2 gets no
    // call.
    for (size_t slot = 0; slot < recommended.size() && slot < kCommunityRecommendSlots; ++slot)
    {
        const CommunityFriendInfo& entry = recommended[slot];
        InvokeRoot("SetRecommendFriend",
                   VScaleformValueArg{
                       VScaleformValue(static_cast<int32_t>(slot)), VScaleformValue(CommunityOnlineLevelText(entry)),
                       VScaleformValue(u""), VScaleformValue(entry.name), VScaleformValue(CommunityClassImage(entry)),
                       VScaleformValue(entry.characterId), VScaleformValue(static_cast<int32_t>(entry.online))});
    }
    // Cleared only after the slots were passed on; from here further calls do nothing until the
    // manager reports a change again.
    community.ClearRecommendationsChanged();
}
