/*
 * Shows the social item the player is using: its icon, kind, users and a countdown in hours and
 * minutes. Opening copies the item's data into members, and everything sent to the movie
 * afterwards comes from that copy, not from the world object. The countdown is worked out from the
 * remaining seconds and a server time stamp taken together, and the movie is called only when the
 * shown hours or minutes change. Close button and Escape merely ask the server to stop the use;
 * the copy is dropped in Close and Deinitialize.
 */
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <string>

namespace
{
constexpr uint16_t kRemainingTimeLabel = 18037;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;

// The clock is one function shared by every dialog of this class, built on first use so that it
// exists whenever SetServerClock is called.
std::function<int64_t()>& ServerClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

int64_t SocialItemServerTime()
{
    // Without a clock the time is 0 both at the stamp and later, so the difference is 0 and the
    // countdown stands still.
    return ServerClock() ? ServerClock()() : 0;
}

// Hours and minutes of a count of seconds, on its low 32 bits as the window shows them.
int32_t HoursOf(int64_t seconds)
{
    // Whole hours, rounded down: 7384 seconds give 2.
    return static_cast<int32_t>(seconds) / static_cast<int32_t>(kSecondsPerHour);
}

int32_t MinutesOf(int64_t seconds)
{
    // The operators apply from left to right: 7384 % 3600 leaves 184, and 184 / 60 gives 3
    // minutes. The last 4 seconds are dropped.
    return static_cast<int32_t>(seconds) % static_cast<int32_t>(kSecondsPerHour) /
           static_cast<int32_t>(kSecondsPerMinute);
}

std::u16string SocialItemIconPath(const tb_Item* item)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_item_script* script = item && tables ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    // A missing item, table manager or script row gives an empty path, which RefreshSocialItem
    // still passes to the movie.
    return script ? script->iconName + u".png" : std::u16string();
}

std::u16string SocialItemGradeFrame(const tb_Item* item)
{
    // The grade is part of the file name: grade 3 gives slot_mask_3.png. Without an item row there
    // is no grade and the path stays empty.
    if (!item) return std::u16string();
    return u"Icon/Item/System/slot_mask_" + OS::Utf8ToUtf16(std::to_string(item->grade)) + u".png";
}

// The kind's name is the UI text its tb_Social_Item row names.
std::u16string SocialItemKindName(uint16_t kindId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Social_Item* row = tables ? tables->FindSocialItem(kindId) : nullptr;
    return row ? GetUIString(row->f2) : std::u16string();
}
} // namespace

const MovieCallbackRows<SocialItemUseDialog_cl> SocialItemUseDialog_cl::kCallbacks = {
    {"onOverSocialItem", 0, &SocialItemUseDialog_cl::_OnOverSocialItem},
    {"onOutSocialItem", 0, &SocialItemUseDialog_cl::_OnOutSocialItem},
    {"onClickSocialClose", 0, &SocialItemUseDialog_cl::_OnClickSocialClose},
};

// Replaces the clock for all dialogs. It must count seconds, as Update subtracts its values from a
// number of seconds, and whatever it captures has to live as long as it is installed.
void SocialItemUseDialog_cl::SetServerClock(std::function<int64_t()> clock)
{
    ServerClock() = std::move(clock);
}

void SocialItemUseDialog_cl::_OnClickSocialClose(const VOnExternalInterfaceCall&)
{
    OnClickSocialClose();
}

void SocialItemUseDialog_cl::_OnOverSocialItem(const VOnExternalInterfaceCall&)
{
    OnOverSocialItem();
}

void SocialItemUseDialog_cl::_OnOutSocialItem(const VOnExternalInterfaceCall&)
{
    // Clears only the pointer-over bit that OnOverSocialItem set; the other runtime flags are
    // kept.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
}

// No tooltip while an icon is dragged or for an item without a row.
void SocialItemUseDialog_cl::OnOverSocialItem()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(m_itemId) : nullptr;
    if ((panel && panel->Icons().IsDraggingIcon(false)) || !item) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    CloseToolTip();
    OpenToolTip(*item, nullptr, nullptr, nullptr, nullptr, 0);
}

void SocialItemUseDialog_cl::Deinitialize()
{
    QuillmarshDialogBase_cl::Deinitialize();
    ClearSocialItemInfo();
}

// Only a request: no member changes here and the window stays as it is. The id is 0 when no item
// is held.
void SocialItemUseDialog_cl::SendStop() const
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SOCIAL_ITEM_STOP(static_cast<int32_t>(m_objectId));
}

void SocialItemUseDialog_cl::OnClickSocialClose()
{
    SendStop();
}

bool SocialItemUseDialog_cl::OnEscapeEvent()
{
    // The key is taken only while an item is held in an open window; otherwise it is left for
    // others to handle.
    if (!IsOpen() || !m_hasItem) return false;
    SendStop();
    return true;
}

// Open reads an item only while m_hasItem is false, so without this reset the next opening would
// show the previous item.
void SocialItemUseDialog_cl::ClearSocialItemInfo()
{
    m_hasItem = false;
    m_objectId = 0;
    m_itemId = 0;
    m_kindId = 0;
    m_remainingSeconds = 0;
    m_timeStamp = 0;
    m_hours = 0;
    m_minutes = 0;
    m_ownerUsing = false;
    m_otherUsers = 0;
    m_capacity = 0;
}

void SocialItemUseDialog_cl::SetSocialItemInfo(const CSocialItemObject* item)
{
    // A null item leaves the earlier copy untouched.
    if (!item) return;
    m_objectId = item->GetID();
    m_itemId = item->GetItemId();
    m_kindId = static_cast<uint16_t>(item->GetSocialItemId());
    // The object's time is divided by 1000 to get seconds, and a negative one counts as 0: 90500
    // becomes 90.
    m_remainingSeconds = std::max<int64_t>(0, item->GetRemainingTime() / 1000);
    // Must be taken together with the remaining seconds, since Update subtracts the time passed
    // since this stamp from them.
    m_timeStamp = SocialItemServerTime();
    m_hours = HoursOf(m_remainingSeconds);
    m_minutes = MinutesOf(m_remainingSeconds);
    m_ownerUsing = item->IsUser(item->m_uOwnerID);
    m_otherUsers = item->GetOtherUserCount();
    m_capacity = item->GetMaxUsers();
    // Set last, once the whole copy is filled; Update, OnEscapeEvent and RefreshSocialItem rely on
    // it.
    m_hasItem = true;
}

void SocialItemUseDialog_cl::SetUserNum(bool ownerUsing, int32_t otherUsers, int32_t capacity)
{
    // Stored as well as sent, so a later RefreshSocialItem repeats these counts and not those from
    // the opening.
    m_ownerUsing = ownerUsing;
    m_otherUsers = otherUsers;
    m_capacity = capacity;
    InvokeMovie(
        kRootClip, "UpdateSocialUserNum",
        VScaleformValueArg{VScaleformValue(ownerUsing), VScaleformValue(otherUsers), VScaleformValue(capacity)});
}

void SocialItemUseDialog_cl::RefreshSocialItem()
{
    // A window with no item to show asks the server to stop instead of filling the movie.
    if (!m_hasItem)
    {
        SendStop();
        return;
    }
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(m_itemId) : nullptr;
    InvokeMovie(kRootClip, "InitSocialItem",
                VScaleformValueArg{
                    VScaleformValue(SocialItemIconPath(item)), VScaleformValue(SocialItemGradeFrame(item)),
                    VScaleformValue(SocialItemKindName(m_kindId)), VScaleformValue(GetUIString(kRemainingTimeLabel)),
                    VScaleformValue(m_hours), VScaleformValue(m_minutes), VScaleformValue(m_ownerUsing),
                    VScaleformValue(m_otherUsers), VScaleformValue(m_capacity)});
}

void SocialItemUseDialog_cl::Update(float timeDelta)
{
    QuillmarshDialogBase_cl::Update(timeDelta);
    if (!m_hasItem || !IsOpen()) return;
    // The server ends the use; until its message arrives the time left stays at zero.
    const int64_t remaining = std::max<int64_t>(0, m_remainingSeconds - (SocialItemServerTime() - m_timeStamp));
    const int32_t hours = HoursOf(remaining);
    const int32_t minutes = MinutesOf(remaining);
    // The movie is called about once a minute rather than every frame. With 7384 seconds left at
    // the stamp, 4 seconds later 7380 still reads 2:03; one more second gives 7379, which reads
    // 2:02 and is sent.
    if (hours == m_hours && minutes == m_minutes) return;
    m_hours = hours;
    m_minutes = minutes;
    InvokeMovie(kRootClip, "UpdateSocialRemainTime",
                VScaleformValueArg{VScaleformValue(hours), VScaleformValue(minutes)});
}

void SocialItemUseDialog_cl::ProcessToggleReservation()
{
    QuillmarshDialogBase_cl::ProcessToggleReservation();
    RefreshSocialItem();
}

void SocialItemUseDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    // The first call only connects the tooltip and returns before any item is read; later calls go
    // on to the item.
    if (!m_movieSetUp)
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        m_movieSetUp = true;
        return;
    }
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    CObjectMng* objects = CObjectMng::GetInstance();
    // The player's use flag is its item's kind, non-zero while it uses one.
    if (me && objects && me->SocialItem().HasKind() && !m_hasItem)
        if (const CSocialItemObject* used = objects->GetSocialItemObject(me->SocialItem().GetObjectId()))
        {
            // The used item is taken off the head-up display's drop targets as its window opens.
            if (const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->RemoveDropTarget(used->GetID());
            SetSocialItemInfo(used);
        }
    // Runs even when no item was found above, in which case it sends the stop request.
    RefreshSocialItem();
}

void SocialItemUseDialog_cl::Close()
{
    // Logged before the clearing below, which sets the id to 0.
    CDebugLog::GetInstance()->ShowLog(2, "SocialItemUseDialog>> close(%u)", m_objectId);
    ClearSocialItemInfo();
    QuillmarshDialogBase_cl::Close();
}
