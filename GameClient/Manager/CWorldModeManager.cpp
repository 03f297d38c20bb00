/*
 * Turns world mode messages into notices, movies, alarms and placed prefabs. A setter only stores
 * its message and marks it pending; Update applies it once there is an in-game panel and on later
 * frames steps the prefab schedule. Applying a message may fill the slots through
 * ScheduleResources and answers 0 or -1, which tells Update to place the new schedule or to remove
 * the prefab that stands. m_currentSlot names the slot whose time is running, and kNoSlot stops
 * the stepping.
 */
#include "GameClient/Manager/CWorldModeManager.h"

#include <string_view>

#include "GameClient/Manager/IWorldModeView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/Engine/VPrefab.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The mode states the client shows: the start, the running mode, the named notice and the second notice.
constexpr uint8_t kStateStarted = 0;
constexpr uint8_t kStateRunning = 1;
constexpr uint8_t kStateNamedNotice = 2;
constexpr uint8_t kStateSecondNotice = 4;
// Which notices place the notice's prefab schedule.
constexpr uint16_t kFilterAlways = 0;
constexpr uint16_t kFilterNamed = 1;
constexpr uint16_t kFilterUnnamed = 2;
constexpr int64_t kModeSecondsPerMinute = 60;

// Stands for the program until start-up hands in the real one: no panel, no maze, the clock never set.
class NoWorldModeView final : public IWorldModeView
{
public:
    int64_t GetServerTime() const override { return 0; }
    // Without a panel Update applies nothing, so a message that comes early stays pending until a
    // real view has one.
    bool HasInGamePanel() const override { return false; }
    bool IsPresentationAllowed() const override { return false; }
    bool IsMazeLoaded() const override { return false; }
    uint8_t GetMazeKind() const override { return 0; }
    int32_t GetMazeId() const override { return 0; }
    std::u16string GetUIText(uint16_t) const override { return {}; }
    std::u16string FormatUIText(uint16_t, const std::u16string&) const override { return {}; }
    void SetDistrictAlarmVisible(bool) override {}
    void DeleteRaidNotice() override {}
    void SetRaidNotice(const std::u16string&, float) override {}
    void PlayInfoMovie(const std::u16string&) override {}
};

// The mode's row: the mode id's low byte is the table's key.
const tb_Mode_District6* FindModeRow(int32_t modeId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->Find<tb_Mode_District6>(static_cast<uint8_t>(modeId)) : nullptr;
}

const tb_Mode_Resources* FindResourcesRow(uint16_t resourcesId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->Find<tb_Mode_Resources>(static_cast<uint8_t>(resourcesId)) : nullptr;
}

bool IsNoPrefab(std::u16string_view name)
{
    return name.empty() || name == u"0";
}
} // namespace

CWorldModeManager::CWorldModeManager() = default;

CWorldModeManager::~CWorldModeManager() = default;

void CWorldModeManager::SetView(IWorldModeView* view)
{
    m_view = view;
}

IWorldModeView& CWorldModeManager::View() const
{
    static NoWorldModeView none;
    return m_view ? *m_view : none;
}

// The slots keep their old content; with no current slot StepSchedule does not read them, and
// ScheduleResources clears them before it fills them.
void CWorldModeManager::Init()
{
    m_pending = kNothingPending;
    m_applied = false;
    m_currentSlot = kNoSlot;
    m_switchPending = false;
    m_instance = std::make_unique<VPrefabInstanceInfo>();
}

void CWorldModeManager::Release()
{
    DisposeInstanceObjects();
    m_instance.reset();
}

void CWorldModeManager::DisposeInstanceObjects()
{
    if (m_instance) m_instance->DisposeObjects();
    m_heldObjects.clear();
}

// There is room for one pending message: a result that comes before the next Update takes this
// state's place, and the state's notices are not shown. Clearing m_applied also makes
// IsModeRunning answer false until the message has been applied.
void CWorldModeManager::SetModeState(const WorldModeStateInfo* state)
{
    if (!state) return;
    m_modeState = *state;
    m_pending = kStatePending;
    m_applied = false;
}

void CWorldModeManager::SetModeResult(const WorldModeResultInfo* result)
{
    if (!result) return;
    m_modeResult = *result;
    m_pending = kResultPending;
    m_applied = false;
}

void CWorldModeManager::Update()
{
    // Frames without a new message only move the schedule. While a message waits for the panel the
    // schedule stands still too.
    if (m_pending == kNothingPending || m_applied)
    {
        StepSchedule();
        return;
    }
    // A message that comes before the panel waits for it.
    if (!View().HasInGamePanel()) return;
    int32_t result = -1;
    if (m_pending == kStatePending) result = ApplyModeState();
    if (m_pending == kResultPending) result = ApplyModeResult();
    if (result >= 0)
    {
        if (m_currentSlot == kNoSlot)
        {
            InstantiateSlot(result);
        }
        else
        {
            // The running schedule's prefab goes now; the new one's first follows on the next frame.
            DestroyInstance();
            // DestroyInstance has just set kNoSlot, so slot 0 is chosen after it; the other order
            // would lose the new schedule.
            m_currentSlot = 0;
            m_switchPending = true;
        }
    }
    else if (m_currentSlot != kNoSlot)
    {
        // A message without a schedule of its own still ends the one before it.
        DestroyInstance();
    }
    m_pending = kNothingPending;
    m_applied = true;
}

// A slot's end takes two frames: the first disposes its prefab and marks it expired, the second
// places the next slot or, after the last, ends the schedule.
void CWorldModeManager::StepSchedule()
{
    if (m_currentSlot == kNoSlot) return;
    if (m_switchPending)
    {
        InstantiateSlot(m_currentSlot);
        m_switchPending = false;
        return;
    }
    WorldModeResourceSlot& slot = m_slots[static_cast<size_t>(m_currentSlot)];
    // noEnd is tested first because such a slot has end 0, which the clock has already reached.
    if (slot.noEnd || View().GetServerTime() < slot.endTime) return;
    if (!slot.expired)
    {
        slot.expired = true;
        const int32_t current = m_currentSlot;
        DestroyInstance();
        // DestroyInstance forgets the slot, but the next frame needs its index to find the one
        // after it.
        m_currentSlot = current;
        return;
    }
    if (m_currentSlot >= kSlotCount - 1)
        m_currentSlot = kNoSlot;
    else
        InstantiateSlot(m_currentSlot + 1);
}

// The alarm goes on even when the mode has no row or its state is not handled here. The running
// state shows no text or movie but can still place prefabs in the special maze.
int32_t CWorldModeManager::ApplyModeState()
{
    IWorldModeView& view = View();
    view.SetDistrictAlarmVisible(true);
    const tb_Mode_District6* row = FindModeRow(m_modeState.modeId);
    if (!row) return -1;
    const uint8_t state = m_modeState.state;
    if (state == kStateNamedNotice) return ShowModeNotice(row, true, m_modeState.name, true);
    if (state != kStateStarted && state != kStateRunning && state != kStateSecondNotice) return -1;
    if (state != kStateRunning && view.IsPresentationAllowed())
    {
        view.DeleteRaidNotice();
        const bool started = state == kStateStarted;
        const std::u16string text =
            view.GetUIText(static_cast<uint16_t>(started ? row->startTextId : row->secondTextId));
        if (!text.empty()) view.SetRaidNotice(text, started ? row->startSeconds : row->secondSeconds);
        if (started) view.PlayInfoMovie(row->startMovie);
    }
    if (!view.IsMazeLoaded() && state == kStateStarted && row->screenVideo != u"0")
        RaiseDistrictEvent(kPlayVideo, row->screenVideo.c_str());
    if (IsSpecialMaze()) return ScheduleResources(FindResourcesRow(row->resourcesId));
    return -1;
}

int32_t CWorldModeManager::ApplyModeResult()
{
    View().SetDistrictAlarmVisible(false);
    const tb_Mode_District6* row = FindModeRow(m_modeResult.modeId);
    // A row with resultNotice 0 shows nothing for the result, and the -1 makes Update remove a
    // prefab that still stands.
    if (!row || row->resultNotice == 0) return -1;
    return ShowModeNotice(row, m_modeResult.named != 0, m_modeResult.name, true);
}

int32_t CWorldModeManager::ShowModeNotice(const tb_Mode_District6* row, bool named, const std::u16string& name,
                                          bool useResources)
{
    IWorldModeView& view = View();
    if (!row || !view.HasInGamePanel()) return -1;
    const std::u16string text = named ? view.FormatUIText(static_cast<uint16_t>(row->namedTextId), name)
                                      : view.GetUIText(static_cast<uint16_t>(row->resultTextId));
    if (view.IsPresentationAllowed())
    {
        // Here an empty text leaves the earlier notice alone, while ApplyModeState deletes it
        // before looking at the text.
        if (!text.empty())
        {
            view.DeleteRaidNotice();
            view.SetRaidNotice(text, named ? row->namedSeconds : row->resultSeconds);
        }
        if (named) view.PlayInfoMovie(row->namedMovie);
    }
    int32_t result = -1;
    if (IsSpecialMaze() && useResources)
    {
        const tb_Mode_Resources* resources = FindResourcesRow(row->noticeResourcesId);
        const uint16_t filter = row->resourceFilter;
        // Filter 1 with an unnamed result places nothing: the answer stays -1 and Update removes
        // the prefab that stands. Filter 0 lets both through.
        if (resources && (filter == kFilterAlways || filter == (named ? kFilterNamed : kFilterUnnamed)))
            result = ScheduleResources(resources);
    }
    if (!view.IsMazeLoaded()) RaiseDistrictEvent(kStopVideo, nullptr);
    return result;
}

// Durations count from now, not from the moment a prefab is placed. At clock 1000, durations 60,
// 90 and 0 give the ends 1060, 1090 and none, so the second prefab stands for about 30 seconds.
int32_t CWorldModeManager::ScheduleResources(const tb_Mode_Resources* row)
{
    if (!row) return -1;
    const int64_t now = View().GetServerTime();
    m_slots = {};
    size_t placed = 0;
    for (size_t j = 0; j < row->prefabNames.size(); ++j)
    {
        if (IsNoPrefab(row->prefabNames[j])) continue;
        // Skipped names leave no gap: "0", A and B fill slots 0 and 1. The schedule starts at slot
        // 0, so a gap there would place nothing.
        WorldModeResourceSlot& slot = m_slots[placed++];
        slot.prefabName = row->prefabNames[j];
        slot.position = hkvVec3(row->position[0], row->position[1], row->position[2]);
        slot.startTime = now;
        slot.endTime = row->durations[j] > 0 ? now + row->durations[j] : 0;
        slot.noEnd = slot.endTime <= 0;
    }
    return placed >= 1 ? 0 : -1;
}

void CWorldModeManager::InstantiateSlot(int32_t index)
{
    if (index < 0 || index >= kSlotCount) return;
    if (!m_instance) m_instance = std::make_unique<VPrefabInstanceInfo>();
    const WorldModeResourceSlot& slot = m_slots[static_cast<size_t>(index)];
    if (slot.prefabName.empty()) return;
    // Set before the load, so a prefab that can't be loaded still uses up its slot's time and the
    // schedule goes on.
    m_currentSlot = index;
    const std::string path = OS::Utf16ToUtf8(slot.prefabName) + ".vprefab";
    VPrefab* prefab = VPrefabManager::GlobalManager().LoadPrefab(path.c_str());
    if (!prefab) return;
    m_instance->m_bOutputInstances = true;
    m_instance->m_vInstancePos = slot.position;
    m_instance->m_vInstanceEuler = hkvVec3();
    // The record may already list objects; only those added by this call get a new reference, so
    // none is held twice.
    const size_t before = m_instance->m_Instances.size();
    prefab->Instantiate(*m_instance);
    for (size_t i = before; i < m_instance->m_Instances.size(); ++i)
        m_heldObjects.emplace_back(m_instance->m_Instances[i]);
}

// A switch still waiting goes with the slot: its first prefab would otherwise stand twice once the next schedule
// places it.
void CWorldModeManager::DestroyInstance()
{
    DisposeInstanceObjects();
    m_instance.reset();
    m_currentSlot = kNoSlot;
    m_switchPending = false;
}

void CWorldModeManager::RaiseDistrictEvent(int32_t kind, const char16_t* text)
{
    if (kind == kPlayVideo && !text) return;
    VisCallback_cl& list = VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kDistrictEvent);
    // The data lives on the stack for this call, so a listener must copy what it wants to keep.
    VDistrict6EventDataObject_cl data(&list);
    data.m_iKind = kind;
    if (kind == kPlayVideo) data.m_sText = VString(OS::Utf16ToUtf8(text).c_str());
    list.TriggerCallbacks(&data);
}

// Whole minutes rounded down, but at least 1: 59 and 119 seconds left give 1, 120 give 2. An unset
// clock, an unapplied message or a mode already over gives 1 as well, so only IsModeRunning tells
// whether one runs.
int32_t CWorldModeManager::GetRemainingMinutes() const
{
    const int64_t now = View().GetServerTime();
    if (now <= 0 || !m_applied) return 1;
    const int64_t left = m_modeState.endTime - now;
    if (left < kModeSecondsPerMinute) return 1;
    return static_cast<int32_t>(left / kModeSecondsPerMinute);
}

bool CWorldModeManager::IsModeRunning() const
{
    const int64_t now = View().GetServerTime();
    if (now <= 0 || !m_applied) return false;
    return m_modeState.endTime > now;
}

// The named notice state counts among the other states here. A mode without a row gets the text of
// one with a result notice.
uint16_t CWorldModeManager::GetStatusTextId() const
{
    const uint8_t state = m_modeState.state;
    if (state != kStateStarted && state != kStateRunning && state != kStateSecondNotice) return kOtherStateText;
    const tb_Mode_District6* row = FindModeRow(m_modeState.modeId);
    return !row || row->resultNotice != 0 ? kResultNoticeText : kNoResultNoticeText;
}

bool CWorldModeManager::IsSpecialMaze() const
{
    const IWorldModeView& view = View();
    return view.IsMazeLoaded() && view.GetMazeKind() == kSpecialMazeKind && view.GetMazeId() == kSpecialMazeId;
}
