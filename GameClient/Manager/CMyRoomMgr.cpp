#include "GameClient/Manager/CMyRoomMgr.h"

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "Platform/Engine/VisTimer.h"

namespace
{
constexpr const char* kSettingClip = "m_MyroomSetting";

float EngineNow()
{
    return Vision::GetTimer()->GetTime();
}

QuillmarshDialogBase_cl* CubeInventory(const InGamePanel_cl* panel)
{
    return panel ? panel->DialogOfType(CubeInventoryDialog_cl::kDialogType) : nullptr;
}
} // namespace

void CMyRoomMgr::Reset()
{
    m_enterDeadline = 0.0f;
    LeaveRoom();
}

void CMyRoomMgr::EnterRoom(int32_t ownerId)
{
    m_inRoom = true;
    m_ownerId = ownerId;
}

void CMyRoomMgr::LeaveRoom()
{
    m_inRoom = false;
    m_ownerId = 0;
    m_favorite = false;
    m_editMode = false;
    m_settingVisible = false;
    m_placing = false;
    m_pollens.clear();
    m_doors.clear();
    m_pollenPots.clear();
    m_editing = false;
}

const CMyRoomMgr::PollenRecord* CMyRoomMgr::FindPollen(int32_t number) const
{
    const auto it = m_pollens.find(number);
    return it == m_pollens.end() ? nullptr : &it->second;
}

bool CMyRoomMgr::IsEnterRequestBlocked() const
{
    return m_enterDeadline > EngineNow();
}

void CMyRoomMgr::SetEnterRequestDelay(bool afterSend)
{
    m_enterDeadline = EngineNow() + (afterSend ? kEnterAnswerWaitSeconds : kEnterAgainSeconds);
}

void CMyRoomMgr::SetDoor(int32_t index, const DoorRecord& door)
{
    if (index < 0 || index >= kDoorCount) return;
    m_doors[index] = door;
}

namespace
{
// The key of the nearest record within reach of the point; -1 when none is.
template <class Records> int32_t NearestWithin(const Records& records, float reach, float x, float y, float z)
{
    int32_t nearest = -1;
    float best = reach * reach;
    for (const auto& [key, record] : records)
    {
        const float dx = record.x - x;
        const float dy = record.y - y;
        const float dz = record.z - z;
        const float distance = dx * dx + dy * dy + dz * dz;
        if (distance >= best) continue;
        best = distance;
        nearest = key;
    }
    return nearest;
}
} // namespace

int32_t CMyRoomMgr::FindDoorAt(float x, float y, float z) const
{
    return m_inRoom && !m_editing ? NearestWithin(m_doors, kDoorReach, x, y, z) : -1;
}

int32_t CMyRoomMgr::FindPollenAt(float x, float y, float z) const
{
    return m_inRoom && !m_editing ? NearestWithin(m_pollenPots, kPollenReach, x, y, z) : -1;
}

void CMyRoomMgr::SetPollenPot(int32_t index, const PotPlace& place)
{
    if (index < 0 || index >= kPollenPotCount) return;
    m_pollenPots[index] = place;
}

const CMyRoomMgr::PotPlace* CMyRoomMgr::FindPollenPot(int32_t index) const
{
    if (!m_inRoom) return nullptr;
    const auto found = m_pollenPots.find(index);
    return found == m_pollenPots.end() ? nullptr : &found->second;
}

const CMyRoomMgr::DoorRecord* CMyRoomMgr::FindDoor(int32_t index) const
{
    if (!m_inRoom) return nullptr;
    const auto found = m_doors.find(index);
    return found == m_doors.end() ? nullptr : &found->second;
}

void CMyRoomMgr::SetSettingVisible(bool on)
{
    m_settingVisible = on;
    if (const InGamePanel_cl* panel = GetInGamePanel())
        panel->InvokeRoot("SetMyroomSettingVisible", VScaleformValueArg{on});
}

// Placing closes the cube inventory; ending it opens the inventory again.
void CMyRoomMgr::SetPlacing(bool on)
{
    m_placing = on;
    InGamePanel_cl* panel = GetInGamePanel();
    const QuillmarshDialogBase_cl* cube = CubeInventory(panel);
    if (cube && cube->IsOpen() == on) panel->Toggle(CubeInventoryDialog_cl::kDialogType, nullptr);
}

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
    return false;
}

// The setting window confirms as its OK button would, while the movie shows it.
bool CMyRoomMgr::HandleConfirm()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!m_settingVisible || !panel) return false;
    VScaleformValue setting;
    VScaleformValue visible;
    if (!panel->GetMovieValue(InGamePanel_cl::kRootClip).GetMember(kSettingClip, setting) ||
        !setting.GetMember("visible", visible) || !visible.IsBool() || !visible.GetBool())
        return false;
    setting.Apply("DispatchMyRoomSettingOkEvent");
    return true;
}
