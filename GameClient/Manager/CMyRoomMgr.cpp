/*
 * Holds the state of the room the player is in and mirrors it to the in-game panel's movie.
 * EnterRoom sets owner, menu and board, SetEditMode and SetPlacing switch between looking,
 * furnishing and placing, and LeaveRoom or RefreshMyRoomMenu undo this. Most setters store their
 * value first and then call the movie if it is there, so the state holds even when nothing can be
 * drawn. Flowerpots are kept in two lists, the visited room's and the player's own, both keyed by
 * the record's index. The own list feeds the alarm about ready pots. Popups, alarms and pad focus
 * go through m_services, whose entries may be unset.
 */
#include "GameClient/Manager/CMyRoomMgr.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
constexpr const char* kSettingClip = "m_MyroomSetting";
// The in-game panel's system menu, which furnishing closes.
constexpr int32_t kSystemMenuDialogType = 36;
constexpr int32_t kRoomHud = 0;
constexpr int32_t kEditHud = 1;
constexpr int32_t kEditMode = 1;

float EngineNow()
{
    return Vision::GetTimer()->GetTime();
}

QuillmarshDialogBase_cl* CubeInventory(const InGamePanel_cl* panel)
{
    // Null when there is no panel or the panel has no such dialog; callers test for it before they
    // cast or toggle.
    return panel ? panel->DialogOfType(CubeInventoryDialog_cl::kDialogType) : nullptr;
}

// The panel when its movie is there: the menu's calls go nowhere else.
InGamePanel_cl* PanelWithMovie()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->GetMovieInstance() ? panel : nullptr;
}

VScaleformValue MenuUIText(uint16_t id)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_UI_String* row = tables ? tables->FindUIString(id) : nullptr;
    // A missing table or row gives an empty text, so the movie still gets its full number of
    // arguments.
    return VScaleformValue(row ? OS::Utf16ToUtf8(row->text) : std::string());
}

VScaleformValue MenuText(const std::u16string& text)
{
    return VScaleformValue(OS::Utf16ToUtf8(text));
}

// Works on const and non-const lists alike and returns a pointer of the matching kind. It points
// into the vector, so it must not be kept across an insert or a clear.
template <class List> auto FindByIndex(List& pollens, int32_t index)
{
    const auto found = std::find_if(pollens.begin(), pollens.end(),
                                    [index](const STPollenInfo& pollen) { return pollen.index == index; });
    return found == pollens.end() ? nullptr : &*found;
}

// Keeps one record per index: a known index is overwritten in place, a new one goes to the end.
// The linear search in FindByIndex relies on this, as it stops at the first match.
void Upsert(std::vector<STPollenInfo>& pollens, const STPollenInfo& record)
{
    if (STPollenInfo* stored = FindByIndex(pollens, record.index))
        *stored = record;
    else
        pollens.push_back(record);
}

// The stage times in order: stage time 0 is the record's state data, 1 to 3 follow it.
std::array<int64_t, 4> StageTimes(const STPollenInfo& pollen)
{
    return {pollen.stateData, pollen.values64[0], pollen.values64[1], pollen.values64[2]};
}

uint32_t LocalCharacterId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    // 0 stands for no local player, so a caller that compares ids has to consider that an unset
    // owner is 0 too.
    return me ? me->GetID() : 0;
}
} // namespace

CMyRoomMgr::~CMyRoomMgr()
{
    m_roomPollens.clear();
    m_myPollens.clear();
    m_readyCountReported = 0;
}

void CMyRoomMgr::Reset()
{
    // Drops the room state first, then the values that outlive a single visit: the setting, the
    // enter delay and the reported count.
    LeaveRoom();
    m_settingSelected = 0;
    m_enterDeadline = 0.0f;
    m_readyCountReported = 0;
    m_arrangeButtonState = true;
    m_settingName = u"MyRoom";
}

void CMyRoomMgr::EnterRoom(int32_t ownerId)
{
    m_inRoom = true;
    m_ownerId = ownerId;
}

void CMyRoomMgr::EnterRoom(const CPlayer* player, const STMyRoomInfo& room)
{
    // Without a player or a movie nothing is changed, not even the owner, so IsMyRoom keeps its
    // earlier answer.
    if (!player || !PanelWithMovie()) return;
    const bool mine = LocalCharacterId() == static_cast<uint32_t>(room.roomValue);
    EnterRoom(room.roomValue);
    m_roomIsMine = mine;
    // The last menu button is left out of the loop and keeps its state; the others work just for
    // the owner.
    for (int32_t button = 0; button < kMenuButtonCount - 1; ++button) SetMenuButtonEnabled(button, mine);
    SetMenuVisible(mine, false);
    SetArrangeVisible(false);
    SetSettingVisible(false);
    SetKeyGuideVisible(false);
    SetArrangeButtonEnabled(true);
    SetMenuName(room.roomText);
    // A visitor sees the recommend and favourite marks; for the owner both are forced to false.
    // The bytes come in the opposite order to the parameters: byte 1 is recommended, byte 0 is
    // favourite.
    SetBoardInfo(!mine, room.ints[0], room.ints[1], !mine && room.bytes[1] != 0, !mine && room.bytes[0] != 0);
    GetInGamePanel()->RoomHud().ShowHudUI(kRoomHud, false);
}

void CMyRoomMgr::LeaveRoom()
{
    m_inRoom = false;
    m_roomIsMine = false;
    m_ownerId = 0;
    m_favoriteOfMine = false;
    m_recommendedByMe = false;
    m_editMode = 0;
    m_settingVisible = false;
    m_placing = false;
    // The room's pots go, while m_myPollens stays, so ready pots of the player can still be
    // counted outside the room.
    m_roomPollens.clear();
}

// Puts the normal view back: closes the room windows, ends furnishing, frees a piece of furniture
// still in use and shows the HUD that EnterRoom hid. The owner id and the room's pots are left for
// LeaveRoom.
void CMyRoomMgr::RefreshMyRoomMenu()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    panel->CloseTradeWindows();
    if (panel->GetMovieInstance())
    {
        m_inRoom = false;
        SetMenuVisible(false, true);
        SetEditMode(0);
        SetSettingVisible(false);
    }
    CBatchLayer* layer = GetPlacementLayer();
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    if (layer && me && me->FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem)
    {
        // The used item's 64-bit id is passed as two 32-bit halves, low half first:
        // 0x0000000200000005 goes out as 5 and 2.
        const auto key = static_cast<uint64_t>(me->FurnitureUse().GetUsedRoomItemId());
        me->ReleaseUsedFurniture(layer, static_cast<uint32_t>(key), static_cast<uint32_t>(key >> 32),
                                 me->GetPosition(), me->GetOrientationYaw());
    }
    panel->RoomHud().ShowHudUI(kRoomHud, true);
}

bool CMyRoomMgr::IsRoomOwner(int32_t objectId) const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* player = objects ? objects->GetPlayer(static_cast<uint32_t>(objectId)) : nullptr;
    // The player must be present among the loaded objects; an owner who is not found there gives
    // false, even if the id matches m_ownerId.
    return player && player->GetID() == static_cast<uint32_t>(m_ownerId);
}

bool CMyRoomMgr::IsMyRoom() const
{
    const uint32_t me = LocalCharacterId();
    // The test for 0 matters after LeaveRoom, when the owner id is 0: without it a missing local
    // player would count as the owner.
    return me != 0 && me == static_cast<uint32_t>(m_ownerId);
}

void CMyRoomMgr::SetRoomIndex(int16_t low, int16_t high)
{
    m_roomIndexLow = low;
    m_roomIndexHigh = high;
    // One non-zero half is enough to have a room; 0 and 0 together mean none.
    m_hasRoom = low != 0 || high != 0;
}

void CMyRoomMgr::SetSetting(uint8_t selected, const std::u16string& name)
{
    m_settingSelected = selected;
    // A longer name is cut to the capacity, counted in UTF-16 units; a shorter one is kept whole.
    m_settingName = name.substr(0, kSettingNameCapacity);
}

bool CMyRoomMgr::IsEnterRequestBlocked() const
{
    return m_enterDeadline > EngineNow();
}

void CMyRoomMgr::SetEnterRequestDelay(bool afterSend)
{
    // Each call replaces the running deadline and does not add to it. The choice is between the
    // wait for an answer after sending and the pause before another try.
    m_enterDeadline = EngineNow() + (afterSend ? kEnterAnswerWaitSeconds : kEnterAgainSeconds);
}

// ---- the room menu ----

void CMyRoomMgr::SetMyRoomTexts(const VScaleformValue& container) const
{
    // The movie takes these texts by position, so the order of the ids within each call is part of
    // the contract.
    container.Apply("SetMyroomArrangeText", VScaleformValueArg{MenuUIText(29022), MenuUIText(29023), MenuUIText(29024)});
    container.Apply("SetMyroomSettingText",
                    VScaleformValueArg{MenuUIText(29007), MenuUIText(29014), MenuUIText(29011), MenuUIText(29012), MenuUIText(1)});
    container.Apply("SetMyroomMenuText",
                    VScaleformValueArg{MenuUIText(29000), MenuUIText(29007), MenuUIText(29006), MenuUIText(29020), MenuUIText(29005)});
    container.Apply("SetMyroomKeyText",
                    VScaleformValueArg{MenuUIText(29055), MenuUIText(29056), MenuUIText(29057), MenuUIText(29058), MenuUIText(29059)});
}

void CMyRoomMgr::SetMenuVisible(bool mine, bool hide)
{
    // Ownership is stored here as well, and UpdateBoardInfo later reads it. The second parameter
    // is inverted for the movie: hide false means visible true.
    m_roomIsMine = mine;
    if (const InGamePanel_cl* panel = PanelWithMovie())
        panel->InvokeRoot("SetMyroomMenuVisible", VScaleformValueArg{!hide});
}

void CMyRoomMgr::SetArrangeVisible(bool on)
{
    m_arrangeVisible = on;
    if (const InGamePanel_cl* panel = PanelWithMovie()) panel->RoomHud().SetArrangeVisible(on);
}

void CMyRoomMgr::SetSettingVisible(bool on)
{
    m_settingVisible = on;
    const InGamePanel_cl* panel = PanelWithMovie();
    if (!panel) return;
    panel->InvokeRoot("SetMyroomSettingVisible", VScaleformValueArg{on});
    // Selection and name are sent at opening alone, so the window starts from the stored setting
    // each time.
    if (!on) return;
    panel->InvokeRoot("SetMyroomSettingSelected", VScaleformValueArg{static_cast<int32_t>(m_settingSelected)});
    panel->InvokeRoot("SetMyroomSettingName", VScaleformValueArg{MenuText(m_settingName)});
    // With the pad the cursor goes to the window's focused button.
    if (COptionManager::GetInstance().GetUseGamePad() == 0 && m_services.focusGamePadPanel)
        m_services.focusGamePadPanel(kSetupPadPanel);
}

void CMyRoomMgr::SetKeyGuideVisible(bool on)
{
    m_keyGuideVisible = on;
    if (const InGamePanel_cl* panel = PanelWithMovie()) panel->InvokeRoot("SetMyroomKeyVisible", VScaleformValueArg{on});
}

void CMyRoomMgr::SetMenuName(const std::u16string& name) const
{
    if (const InGamePanel_cl* panel = PanelWithMovie())
        panel->InvokeRoot("SetMyroomMenuName", VScaleformValueArg{MenuText(name)});
}

void CMyRoomMgr::SetMenuButtonEnabled(int32_t index, bool on) const
{
    if (const InGamePanel_cl* panel = PanelWithMovie())
        panel->InvokeRoot("SetMyRoomMenuBtnEnable", VScaleformValueArg{index, on});
}

void CMyRoomMgr::SetMenuButtonText(int32_t index, const std::u16string& text) const
{
    if (const InGamePanel_cl* panel = PanelWithMovie())
        panel->InvokeRoot("SetMyRoomMenuText", VScaleformValueArg{index, MenuText(text)});
}

void CMyRoomMgr::SetArrangeButtonEnabled(bool on)
{
    // Skips the movie call when the state is unchanged. SetPlacing switches the same button
    // without passing here, so m_arrangeButtonState tells what was last asked of this method, not
    // always what the button shows.
    if (on == m_arrangeButtonState) return;
    m_arrangeButtonState = on;
    SetMenuButtonEnabled(kArrangeButton, on);
}

void CMyRoomMgr::SetBoardInfo(bool showFlags, int32_t recommends, int32_t favourites, bool recommended,
                              bool favourite)
{
    m_recommendedByMe = recommended;
    m_favoriteOfMine = favourite;
    // Negative counts become 0, both in the fields and in the movie.
    m_recommendCount = std::max(recommends, 0);
    m_favoriteCount = std::max(favourites, 0);
    const InGamePanel_cl* panel = PanelWithMovie();
    if (!panel) return;
    // The movie call takes five arguments with the flags and three without, the first one telling
    // which form it is.
    if (showFlags)
        panel->InvokeRoot("SetMyRoomMenuBoardInfo", VScaleformValueArg{true, m_recommendCount, m_favoriteCount,
                                                                       m_recommendedByMe, m_favoriteOfMine});
    else
        panel->InvokeRoot("SetMyRoomMenuBoardInfo", VScaleformValueArg{false, m_recommendCount, m_favoriteCount});
}

void CMyRoomMgr::UpdateBoardInfo(int32_t recommends, int32_t favourites, bool recommended, bool favourite)
{
    // Derives showFlags from the stored ownership, so an update during a visit keeps the form that
    // EnterRoom chose.
    SetBoardInfo(!m_roomIsMine, recommends, favourites, recommended, favourite);
}

// ---- furnishing ----

void CMyRoomMgr::SetEditMode(uint8_t mode)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    SetKeyGuideVisible(mode == kEditMode);
    if (mode == 0) SetArrangeVisible(false);
    m_editMode = mode;
    if (mode == kEditMode)
    {
        SetSettingVisible(false);
        if (IsOpenDialog(panel->DialogOfType(kSystemMenuDialogType))) panel->Toggle(kSystemMenuDialogType, nullptr);
    }
    // The mode is already stored at this point; without the inventory dialog the HUD, the buttons
    // and the arrange text stay as they are.
    if (!CubeInventory(panel)) return;
    ShowCubeInventoryForEdit(mode);
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr) me->UpdateNearbyTargetMarkers();
    panel->RoomHud().ShowHud(kEditHud, mode == kEditMode);
    // These menu buttons are locked while furnishing, and the arrange button's text changes to the
    // one for ending it.
    for (int32_t button : {0, 2, 3}) SetMenuButtonEnabled(button, mode == 0);
    const uint16_t arrangeText = mode == 0 ? kArrangeText : kEndArrangeText;
    SetMenuButtonText(kArrangeButton, OS::Utf8ToUtf16(MenuUIText(arrangeText).GetString()));
}

// Furnishing opens the cube inventory without its close button and with its equipment window; ending it closes
// the inventory.
void CMyRoomMgr::ShowCubeInventoryForEdit(uint8_t mode)
{
    InGamePanel_cl* panel = GetInGamePanel();
    auto* cube = static_cast<CubeInventoryDialog_cl*>(CubeInventory(panel));
    const bool editing = mode == kEditMode;
    // Toggle flips the window, so it is called just when open and wanted state differ. The dialog
    // must exist, which SetEditMode checks before calling.
    if (cube->IsOpen() != editing) panel->Toggle(CubeInventoryDialog_cl::kDialogType, nullptr);
    cube->SetVisibleCloseBtn(false);
    cube->SetVisibleCubeEquipWindow(editing);
}

// Placing closes the cube inventory; ending it opens the inventory again. The arrange button waits meanwhile.
void CMyRoomMgr::SetPlacing(bool on)
{
    m_placing = on;
    InGamePanel_cl* panel = GetInGamePanel();
    const QuillmarshDialogBase_cl* cube = CubeInventory(panel);
    if (!cube) return;
    // Open while placing starts, or closed while it ends, are the two cases that need a flip; in
    // the others the window is already right.
    if (cube->IsOpen() == on) panel->Toggle(CubeInventoryDialog_cl::kDialogType, nullptr);
    SetMenuButtonEnabled(kArrangeButton, !on);
}

// Undoes one layer per key press: first the setting window, then placing, then furnishing. True
// means the key was used. Furnishing does not end at once, as the player is asked first.
bool CMyRoomMgr::HandleEscape()
{
    if (m_settingVisible)
    {
        SetSettingVisible(false);
        return true;
    }
    if (m_placing && GetInGamePanel())
    {
        SetPlacing(false);
        return true;
    }
    if (m_editMode != kEditMode) return false;
    AskToEndEdit();
    return true;
}

// The answer arrives later through the callback, which uses this object, so the manager has to
// outlive the popup. Button 0 agrees; any other answer changes nothing. The layer is fetched at
// that moment, not when the question is asked, and the end is sent before the view is switched
// back.
void CMyRoomMgr::AskToEndEdit()
{
    if (!m_services.openPopup) return;
    m_services.openPopup(kAskEndEditPopup,
                         [this](int32_t button)
                         {
                             if (button != 0) return;
                             if (CBatchLayer* layer = GetPlacementLayer()) layer->SendEditEnd();
                             SetEditMode(0);
                         });
}

// The setting window confirms as its OK button would, while the movie shows it.
bool CMyRoomMgr::HandleConfirm()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!m_settingVisible || !panel) return false;
    VScaleformValue setting;
    VScaleformValue visible;
    // m_settingVisible alone is not enough: the clip must exist and its own visible value must be
    // a true boolean. Otherwise the key is reported as not used.
    if (!panel->GetMovieValue(InGamePanel_cl::kRootClip).GetMember(kSettingClip, setting) ||
        !setting.GetMember("visible", visible) || !visible.IsBool() || !visible.GetBool())
        return false;
    setting.Apply("DispatchMyRoomSettingOkEvent");
    return true;
}

// ---- flowerpots ----

STPollenInfo* CMyRoomMgr::FindPollen(int32_t index)
{
    return FindByIndex(m_roomPollens, index);
}

const STPollenInfo* CMyRoomMgr::FindPollen(int32_t index) const
{
    return FindByIndex(m_roomPollens, index);
}

const STPollenInfo* CMyRoomMgr::GetPollenAt(size_t n) const
{
    // n is a position in the list, not a pot's index, so this serves to walk the pots until null
    // comes back.
    return n < m_roomPollens.size() ? &m_roomPollens[n] : nullptr;
}

void CMyRoomMgr::UpdatePollen(const STPollenInfo& record)
{
    Upsert(m_roomPollens, record);
}

const STPollenInfo* CMyRoomMgr::FindMyPollen(int32_t index) const
{
    return FindByIndex(m_myPollens, index);
}

void CMyRoomMgr::UpdateMyPollen(const STPollenInfo& record)
{
    Upsert(m_myPollens, record);
}

void CMyRoomMgr::SetPollenTimes(int32_t index, int32_t item, const std::array<int64_t, 4>& stageTimes)
{
    STPollenInfo* pollen = FindPollen(index);
    if (!pollen) return;
    pollen->cultivationItem = item;
    pollen->stateData = stageTimes[0];
    // The counterpart of StageTimes: the first time goes to the state data and the other three to
    // values64. An unknown index is ignored and no record is created.
    pollen->values64 = {stageTimes[1], stageTimes[2], stageTimes[3]};
}

void CMyRoomMgr::ResetPollen(int32_t index)
{
    // Puts all other fields back to their defaults but keeps the index, so the pot stays in the
    // list and can be found again.
    if (STPollenInfo* pollen = FindPollen(index)) *pollen = STPollenInfo{.index = index};
}

// Returns 0 to 400, with 100 for each stage passed plus the percentage of the current one. With
// times 100, 200, 400, 500 and now 300, stage is 1, elapsed 100 of 200, and the result is 150.
// From 500 on it is 300 + 100 = 400. An unknown pot gives 0.
float CMyRoomMgr::GetPollenGrowth(int32_t index) const
{
    const STPollenInfo* pollen = FindPollen(index);
    if (!pollen) return 0.0f;
    const std::array<int64_t, 4> t = StageTimes(*pollen);
    const int64_t now = ServerNow();
    int32_t stage = 0;
    while (stage < 3 && now >= t[stage + 1]) ++stage;
    const bool done = stage == 3;
    const double elapsed = done ? 1.0 : static_cast<double>(now - t[stage]);
    const double length = done ? 1.0 : static_cast<double>(t[stage + 1] - t[stage]);
    // Two equal times would divide by zero, so such a stage counts as full. The clamp keeps a
    // clock still before the first time at 0.
    const double part = length == 0.0 ? 100.0 : std::clamp(elapsed / length * 100.0, 0.0, 100.0);
    return static_cast<float>(100.0 * stage + part);
}

bool CMyRoomMgr::HasPollenHelp(int32_t index, int32_t characterId) const
{
    const STPollenInfo* pollen = FindPollen(index);
    return pollen && std::any_of(pollen->helpers.begin(), pollen->helpers.end(),
                                 [characterId](const STPollenHelper& help) { return help.value == characterId; });
}

int32_t CMyRoomMgr::CountReadyMyPollens() const
{
    const int64_t now = ServerNow();
    // A first value of 0 means no time is set and is not counted. The comparison is strict: with
    // now 500, a pot at 499 is ready and one at 500 is not yet.
    return static_cast<int32_t>(std::count_if(m_myPollens.begin(), m_myPollens.end(),
                                              [now](const STPollenInfo& pollen)
                                              { return pollen.values64[0] != 0 && pollen.values64[0] < now; }));
}

void CMyRoomMgr::ReportReadyMyPollens()
{
    const int32_t ready = CountReadyMyPollens();
    // Raises the alarm on a change of the count, not on each call. Going from 2 to 0 is a change
    // as well and reports 0.
    if (ready == m_readyCountReported) return;
    if (m_services.raiseAlarm) m_services.raiseAlarm(kReadyPollenAlarm, ready);
    // Stored even when no alarm service is set, so that change is not reported again later.
    m_readyCountReported = ready;
}
