// The community window itself: its tabs, the friend tree and its fill, the block list, and the buttons that open
// the add-friend and add-block dialogs.
#include "GameClient/UI/Community/CommunityDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Community/CommunityWindowSound.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
// These numbers must equal the dialogs' own kDialogType, 24 being that of AddFriendDialog_cl,
// since the panel looks its dialogs up by type.
constexpr int32_t kCommunityAddFriendDialog = 24;
constexpr int32_t kCommunityAddBlockDialog = 25;
constexpr uint16_t kCommunityInMazeText = 55113;
constexpr uint16_t kCommunityRequestCategoryText = 2542;
constexpr uint16_t kCommunityOnlineCategoryText = 2106;
constexpr uint16_t kCommunityOfflineCategoryText = 2107;
constexpr uint16_t kCommunityChannelText = 2123;
constexpr uint16_t kCommunityDaysLeftText = 2503;
constexpr uint16_t kCommunityHoursLeftText = 2504;
constexpr uint16_t kCommunityBlockLevelText = 2506;
constexpr uint16_t kCommunityUnblockText = 2121;
// Sent to SetCommunityText in this order; the values carry no keys, so an insertion shifts the
// labels after it.
constexpr uint16_t kCommunityWindowTexts[] = {2101, 2520, 2540, 2104, 2105, 2521, 2526, 2114,
                                              2561, 2119, 2121, 2522, 2523, 2524, 2525};
// Classes 4 and 5 change places in the dropdown.
constexpr int32_t kCommunityDropdownClassOrder[] = {0, 1, 2, 3, 5, 4, 6};
constexpr int64_t kCommunityDaySeconds = 86400;
constexpr int64_t kCommunityHourSeconds = 3600;
constexpr int32_t kCommunityDistrictPlace = 1;
constexpr int32_t kCommunityMazePlace = 2;
// A map id divided by this gives the kind of place: 20015 / 10000 is 2, a maze, and 10003 / 10000
// is 1, a district.
constexpr int32_t kCommunityPlaceDivisor = 10000;
// An entry in this relation state goes into none of the three tree queues, so it is neither shown
// nor counted.
constexpr uint8_t kCommunityHiddenEntry = 3;
constexpr int32_t kCommunityEventRecruit = 0;
constexpr int32_t kCommunityEventAddFriend = 1;
constexpr int32_t kCommunityEventAddBlock = 3;

void SetCommunityRequestCount(int32_t count)
{
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>())
        menu->SetNotifyCount(CommunityDialog_cl::kDialogType, count);
}

// A dialog of the panel opens when it is not open yet.
void OpenCommunityPanelDialog(int32_t type)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // Toggle also closes an open dialog, so the state is tested first; asking again for an open
    // dialog changes nothing.
    if (panel && !IsOpenDialog(panel->DialogOfType(type))) panel->Toggle(type, nullptr);
}

void CloseCommunityPanelDialog(InGamePanel_cl& panel, int32_t type)
{
    if (IsOpenDialog(panel.DialogOfType(type))) panel.Toggle(type, nullptr);
}

std::u16string CommunityClassName(int32_t classId)
{
    // A class without a name record gives an empty string and still takes its place in the
    // dropdown.
    const tb_UI_String* name = GetCharacterClassName(static_cast<uint8_t>(classId));
    return name ? std::u16string(name->text) : std::u16string();
}
} // namespace

const MovieCallbackRows<CommunityDialog_cl> CommunityDialog_cl::kCallbacks = {
    {"onChangeCommunityTab", 1, &CommunityDialog_cl::_OnChangeTab},
    {"onClickCommunityEvent", MovieCallback<CommunityDialog_cl>::kAnyArgs, &CommunityDialog_cl::_OnClickEvent},
    {"onCommunityTreeListRightClick", 1, &CommunityDialog_cl::_OnTreeRightClick},
    {"onClickCommunityBlockList", 1, &CommunityDialog_cl::_OnClickBlockList},
    {"onClickCommunityRecommendRightClick", 1, &CommunityDialog_cl::_OnRecommendRightClick},
    {"onClickCommunityRecommendResetClick", 0, &CommunityDialog_cl::_OnRecommendResetClick},
    {"onClickCommunitySearchClick", 3, &CommunityDialog_cl::_OnSearchClick},
    {"onCommunityRecommendListClick", 1, &CommunityDialog_cl::_OnRecommendListClick},
};

void CommunityDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    m_currentTab = kTabFriends;
    m_menuTargetId = -1;
}

void CommunityDialog_cl::ClearAll()
{
    m_menuTargetId = -1;
    m_menuSource = kSourceNone;
    if (!m_openedOnce) return;
    CCommunityManager::GetInstance().Clear();
    Refresh();
}

void CommunityDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    if (!m_openedOnce)
    {
        InitTexts();
        m_openedOnce = true;
    }
    if (m_pendingTab != -1)
    {
        SelectTab(m_pendingTab);
        m_pendingTab = -1;
    }
    else
        Refresh();
    PlayCommunityWindowSound(kCommunityOpenSound);
}

void CommunityDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    // The add-friend and add-block dialogs are opened from this window, so they close with it.
    CloseCommunityPanelDialog(*panel, kCommunityAddFriendDialog);
    CloseCommunityPanelDialog(*panel, kCommunityAddBlockDialog);
    PlayCommunityWindowSound(kCommunityCloseSound);
    // The rest of an unfinished fill is dropped; the next refresh of the friend tab queues the
    // friends afresh.
    ClearTreeQueues();
}

void CommunityDialog_cl::SelectTab(int32_t tab)
{
    // m_currentTab is not set here: it changes in _OnChangeTab, when the movie reports the tab.
    if (HasMovieValue(kRootClip))
        InvokeRoot("SelectTab", VScaleformValueArg{VScaleformValue(tab)});
    else
        m_pendingTab = tab;
}

void CommunityDialog_cl::Refresh()
{
    ++m_refreshCount;
    if (!IsOpen())
    {
        // The tree queues are not rebuilt while the window is closed, so the manager counts the
        // requests itself.
        SetCommunityRequestCount(CCommunityManager::GetInstance().CountPendingRequests());
        return;
    }
    if (!HasMovieValue(kRootClip)) return;
    switch (m_currentTab)
    {
    case kTabRecruit:
        CCommunityManager::GetInstance().ShowRecruitList(0, 0, 0);
        RefreshRecommendFriends();
        break;
    case kTabFriends:
        RefreshFriendTree();
        break;
    case kTabBlocked:
        RefreshBlock();
        break;
    default:
        return;
    }
    // The redrawn list may no longer hold the user a menu was opened on. With the target gone
    // FindMenuTarget returns null, so a choice made in a menu still on screen does nothing.
    m_menuTargetId = -1;
}

void CommunityDialog_cl::InitTexts()
{
    if (!HasMovieValue(kRootClip)) return;
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kCommunityWindowTexts)
        texts.emplace_back(GetUIString(id));
    InvokeRoot("SetCommunityText", VScaleformValueArg(std::move(texts)));
    // Classes that are not open leave the end of the table unfilled, and GetClassAtDropdown must
    // answer -1 there.
    m_classByDropdown.fill(-1);
    CGeneral* general = CGeneral::GetInstance();
    std::vector<VScaleformValue> names;
    for (const int32_t classId : kCommunityDropdownClassOrder)
    {
        // Class 0 is offered without a test; the others need CGeneral and must be open.
        if (classId != 0 && !(general && general->IsClassOpen(classId))) continue;
        // names.size() is the position the name is about to take, so it is read before the name is
        // added. If class 3 is not open, class 5 lands at position 3 and class 4 at position 4.
        // The table has as many places as the order has classes, which keeps the index inside it.
        m_classByDropdown[names.size()] = classId;
        names.emplace_back(CommunityClassName(classId));
    }
    InvokeRoot("SetDropdownMenu", VScaleformValueArg(std::move(names)));
}

void CommunityDialog_cl::ClearTreeQueues()
{
    m_requestQueue.clear();
    m_onlineQueue.clear();
    m_offlineQueue.clear();
}

void CommunityDialog_cl::RefreshFriendTree()
{
    // The movie's list and the old queues are emptied together; ids left from an unfinished fill
    // would otherwise be added a second time.
    InvokeRoot("ListClear");
    m_menuTargetId = -1;
    ClearTreeQueues();
    for (const CommunityFriendInfo& entry : CCommunityManager::GetInstance().GetFriendList())
    {
        // The request test comes before the online test, so a requester who is online is listed
        // under the requests alone.
        if (entry.relationState == CommunityFriendInfo::kPendingRequest)
            m_requestQueue.push_back(entry.characterId);
        else if (entry.relationState != kCommunityHiddenEntry)
            (entry.online == 1 ? m_onlineQueue : m_offlineQueue).push_back(entry.characterId);
    }
    // The totals are taken now because FillTreeStep empties the queues, while the category labels
    // must go on showing the full count.
    m_requestCount = static_cast<int32_t>(m_requestQueue.size());
    m_onlineCount = static_cast<int32_t>(m_onlineQueue.size());
    m_offlineCount = static_cast<int32_t>(m_offlineQueue.size());
    SetCommunityRequestCount(m_requestCount);
}

void CommunityDialog_cl::Update(float timeDelta)
{
    QuillmarshDialogBase_cl::Update(timeDelta);
    if (!IsOpen()) return;
    // Time adds up until it exceeds 0.2 seconds, then one step runs and the timer restarts at
    // zero. A frame of 1 second therefore gives one step and not five, which bounds the entries
    // added per frame.
    m_treeTimer += timeDelta;
    if (m_treeTimer <= kTreeStepSeconds) return;
    FillTreeStep();
    m_treeTimer = 0.0f;
}

// The first queue that holds entries gives up to three of them. An id whose friend has left the list since the
// refresh is dropped unseen and takes no place, as if it had never been queued: the refresh that follows every
// change of the list counts the categories again.
void CommunityDialog_cl::FillTreeStep()
{
    struct Category
    {
        std::deque<uint32_t>* queue;
        uint16_t labelText;
        int32_t count;
    };
    // The order of the array is the order of the fill: online friends wait until the request queue
    // is empty, offline ones until both others are.
    const Category categories[] = {{&m_requestQueue, kCommunityRequestCategoryText, m_requestCount},
                                   {&m_onlineQueue, kCommunityOnlineCategoryText, m_onlineCount},
                                   {&m_offlineQueue, kCommunityOfflineCategoryText, m_offlineCount}};
    const CCommunityManager& community = CCommunityManager::GetInstance();
    for (const Category& category : categories)
    {
        if (category.queue->empty()) continue;
        // The label takes the stored total and not what is left in the queue, so entries of one
        // category added in different steps carry the same label.
        const std::u16string label = FormatUIStringNumber(category.labelText, category.count);
        size_t added = 0;
        while (added < kTreeEntriesPerStep && !category.queue->empty())
        {
            const uint32_t characterId = category.queue->front();
            category.queue->pop_front();
            if (const CommunityFriendInfo* entry = community.FindFriend(characterId))
            {
                AddTreeEntry(label, *entry);
                ++added;
            }
        }
        // A step serves one category: with 4 requests and 2 online friends the steps add 3, 1 and
        // 2 entries. A queue whose ids were all dropped adds nothing, and the loop goes on to the
        // next category in the same step.
        if (added > 0) return;
    }
}

void CommunityDialog_cl::AddTreeEntry(const std::u16string& label, const CommunityFriendInfo& entry) const
{
    const std::u16string level = entry.online != 0 ? FormatUIStringNumber(kOnlineLevelText, entry.level) : u"";
    // The movie gets eleven values by position. The ninth joins class and appearance in one
    // number: class 4 with appearance 2 gives 4 + 6 * 2 = 16. The tenth, the id, is what a right
    // click hands back to _OnTreeRightClick.
    InvokeRoot("AddList",
               VScaleformValueArg{VScaleformValue(label), VScaleformValue(entry.name), VScaleformValue(level),
                                  VScaleformValue(entry.locationText),
                                  VScaleformValue(StatusText(entry, CCommunityManager::GetInstance().GetServerTime())),
                                  VScaleformValue(entry.memo), VScaleformValue(u""),
                                  VScaleformValue(static_cast<int32_t>(entry.iconNumber)),
                                  VScaleformValue(static_cast<int32_t>(entry.classId) + 6 * entry.appearance),
                                  VScaleformValue(entry.characterId), VScaleformValue(entry.online != 0)});
}

std::u16string CommunityDialog_cl::StatusText(const CommunityFriendInfo& entry, int64_t serverTime)
{
    if (entry.relationState == CommunityFriendInfo::kPendingRequest)
    {
        const int64_t remaining = entry.requestDeadline - serverTime;
        const int64_t days = remaining / kCommunityDaySeconds;
        const int64_t hours = remaining / kCommunityHourSeconds;
        // Whole days win over hours, and both divisions drop the remainder: 180000 seconds are 2
        // days or 50 hours, so 2 days are shown. 5400 seconds show 1 hour; 1200 seconds come to 0
        // hours and are raised to 1, so that time still left does not read as zero.
        if (days >= 1) return FormatUIStringNumber(kCommunityDaysLeftText, days);
        if (hours >= 0) return FormatUIStringNumber(kCommunityHoursLeftText, hours == 0 ? 1 : hours);
        return u"";
    }
    if (entry.online != 1) return u"";
    const int32_t place = entry.mapId / kCommunityPlaceDivisor;
    if (place == kCommunityMazePlace) return entry.locationDetailText;
    if (place == kCommunityDistrictPlace) return FormatUIStringNumber(kCommunityChannelText, entry.channel);
    return u"";
}

void CommunityDialog_cl::RefreshBlock() const
{
    // Unlike the friend tree, this list is written straight into the movie's dataArray. The movie,
    // the member and its type are therefore checked before the first change, and a failed check
    // leaves the old list standing.
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformMovieInstance* movie = root.GetMovie();
    if (!root.IsDisplayObject() || !movie) return;
    VScaleformValue list;
    if (!root.GetMember("dataArray", list))
    {
        CDebugLog::GetInstance()->ShowLog(2, "RefreshBlock not find dataArray");
        return;
    }
    if (!list.IsArray())
    {
        CDebugLog::GetInstance()->ShowLog(2, "RefreshBlock invalid type");
        return;
    }
    // Without this, a refresh would append the whole block list to the one already there.
    list.ClearElements();
    for (const CommunityBlockInfo& block : CCommunityManager::GetInstance().GetBlockList())
    {
        VScaleformValue entry;
        // An entry whose object cannot be created is skipped, and the ones after it are still
        // listed.
        if (!movie->CreateObject(entry)) continue;
        entry.SetMember("label", VScaleformValue(block.name));
        entry.SetMember("lv", VScaleformValue(FormatUIStringNumber(kCommunityBlockLevelText, block.blockValue)));
        entry.SetMember("id", VScaleformValue(block.characterId));
        entry.SetMember("btntxt", VScaleformValue(GetUIString(kCommunityUnblockText)));
        list.PushBack(entry);
    }
    // Filling the array calls nothing in the movie, so it is told at the end, once, that the list
    // has changed.
    InvokeRoot("BlockListUpdate");
}

void CommunityDialog_cl::Unblock(uint32_t characterId) const
{
    // The packet names the user while the movie gives an id. Someone who has already left the
    // block list causes no request, and the list itself is not changed here.
    if (const CommunityBlockInfo* block = CCommunityManager::GetInstance().FindBlock(characterId))
        CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_BLOCK_DEL(block->name);
}

void CommunityDialog_cl::OpenAddFriend() const
{
    // In a maze the click is answered with a system message, if there is a chat dialog, and the
    // add-friend dialog stays shut. Adding a block has no such limit.
    if (CPacketParser::GetInstance().IsInMaze())
    {
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(kCommunityInMazeText);
        return;
    }
    OpenCommunityPanelDialog(kCommunityAddFriendDialog);
}

void CommunityDialog_cl::OpenAddBlock() const
{
    OpenCommunityPanelDialog(kCommunityAddBlockDialog);
}

void CommunityDialog_cl::_OnChangeTab(const VOnExternalInterfaceCall& call)
{
    m_currentTab = call.Arg(0).GetInt();
    Refresh();
}

void CommunityDialog_cl::_OnClickEvent(const VOnExternalInterfaceCall& call)
{
    // The callback row takes any number of arguments, because the recruit event may bring a second
    // value; the range is therefore tested here.
    if (call.m_iArgCount < 1 || call.m_iArgCount > 2) return;
    switch (call.Arg(0).GetInt())
    {
    case kCommunityEventRecruit:
        // Registering needs a second argument that is true: event 0 alone, or with false,
        // withdraws the registration.
        if (call.m_iArgCount == 2 && call.Arg(1).GetBool())
            CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_RECRUIT_ADD();
        else
            CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_RECRUIT_DEL();
        break;
    case kCommunityEventAddFriend:
        OpenAddFriend();
        break;
    case kCommunityEventAddBlock:
        OpenAddBlock();
        break;
    default:
        break;
    }
}

void CommunityDialog_cl::_OnClickBlockList(const VOnExternalInterfaceCall& call)
{
    Unblock(static_cast<uint32_t>(call.Arg(0).GetInt()));
}
