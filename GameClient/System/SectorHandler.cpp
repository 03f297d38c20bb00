/*
 * Tracks which sector of a maze the local player stands in and tells listeners about entering,
 * leaving and clearing. InitSectors fills the list and hooks two engine callbacks; from then on
 * OnHandleCallback runs Update, which compares the sector found at the player's position with the
 * current one. Boss and cleared marks come from outside, through OnBossCreated and OnSectorEvent,
 * and are kept in the same list entries. The current and previous sectors are indices into that
 * list, so both go back to -1 wherever it is cleared.
 */
#include "GameClient/System/SectorHandler.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/CircumstancesHandler.h"
#include "GameClient/System/GameCallbacks.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/VSectorEventDataObject_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VSectorBox.h"

namespace
{
// The generate id under which a batch layer places its own copy of a sector.
constexpr int32_t kSectorGenerateIdsPerLayer = 100000;
constexpr uint32_t kSectorBaseLayer = 1;
// By the status of a sector event.
constexpr const char* kSectorStatusNames[] = {"", "entered", "left", "cleared"};
} // namespace

// Without this the engine's callbacks could still call a handler that has been destroyed.
SectorHandler::~SectorHandler()
{
    DeInitSectors();
}

void SectorHandler::InitSectors()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    if (!world.IsInMaze()) return;
    Vision::Callbacks.OnUpdateSceneFinished += this;
    Vision::Callbacks.OnWorldDeInit += this;
    for (VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kSector))
        if (auto* sector = dynamic_cast<VSectorBox*>(box)) m_sectors.push_back({.id = sector->GetID(), .box = sector});
    CDebugLog::GetInstance()->ShowLog(1, "Sector Init>> ID:%d / Level:%d / Count:%d", world.m_currentWorldId,
                                      world.m_layerCode, static_cast<int32_t>(m_sectors.size()));
    m_previous = -1;
    m_current = -1;
    ++s_changes;
    m_initialised = true;
}

void SectorHandler::DeInitSectors()
{
    // DeInit and the destructor may both come here: the second call finds the flag false and does
    // not deregister again.
    if (!m_initialised) return;
    ForgetSectors();
    Vision::Callbacks.OnUpdateSceneFinished -= this;
    Vision::Callbacks.OnWorldDeInit -= this;
    m_initialised = false;
}

void SectorHandler::DeInit()
{
    DeInitSectors();
}

// Also runs when the world is unloaded, while the callbacks stay hooked: with an empty list and no
// current sector, Update then returns early. No left event is raised for the sector the player was
// in.
void SectorHandler::ForgetSectors()
{
    m_sectors.clear();
    m_previous = -1;
    m_current = -1;
    ++s_changes;
}

void SectorHandler::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    if (data->m_pSender == &Vision::Callbacks.OnUpdateSceneFinished)
        Update();
    else if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit)
        ForgetSectors();
}

void SectorHandler::Update()
{
    hkvVec3 playerPosition;
    // Without a player position the current sector stays as it is, and no left event is raised.
    if (!LocalPlayerView::Position(playerPosition)) return;
    const SectorEntry* found = FindSectorAt(playerPosition);
    // An entry's index is its distance from the start of the vector: the third entry gives 2.
    const int32_t next = found ? static_cast<int32_t>(found - m_sectors.data()) : -1;
    const IVTimer* timer = Vision::GetTimer();
    const float now = timer->GetTime();
    // This case has to go before the equality test below, which would otherwise use -1 as an
    // index.
    if (next == -1 && m_current == -1) return;
    if (next == m_current)
    {
        UpdateStay(m_sectors[static_cast<size_t>(m_current)], now, timer->GetTimeDifference());
        return;
    }
    // Both indices change before an event is raised, so a listener that asks for the current
    // sector gets the new one, even during the left event. Walking from entry 2 into entry 5
    // raises entered for 5, then left for 2; walking out of every sector raises left alone.
    m_previous = m_current;
    m_current = next;
    ++s_changes;
    if (m_current != -1)
    {
        SectorEntry& entered = m_sectors[static_cast<size_t>(m_current)];
        entered.enteredTime = now;
        entered.titlePending = true;
        Raise(entered, VSectorEventDataObject_cl::kEntered);
    }
    // The sector walked into is announced before the one walked out of.
    if (m_previous != -1) Leave(m_sectors[static_cast<size_t>(m_previous)], now);
}

// A player who enters at time 10.0 sees the title on the first frame after 11.0. That starts a
// hold of 2.0, which later frames reduce by their length. Leaving with 1.2 still to run keeps the
// 1.2 in the entry for the next visit.
void SectorHandler::UpdateStay(SectorEntry& sector, float now, float frameTime)
{
    if (sector.titlePending && sector.titleCountdown <= 0.0f)
    {
        if (now - sector.enteredTime <= kTitleDelay) return;
        const int32_t title = sector.box->GetSectorTitle();
        if (InGamePanel_cl* panel = GetInGamePanel(); panel && title > 0)
            InGameNotices::SetZoneNameNotics(*panel, static_cast<uint16_t>(title));
        // The hold starts even when there is no panel or no title number above 0, so the lookup is
        // not repeated every frame.
        sector.titleCountdown = kTitleHold;
        return;
    }
    // The countdown runs only while the player is inside: a visit that starts before it has run out shows no
    // title, and closes the title state of the visit once it has.
    sector.titleCountdown -= frameTime;
    if (sector.titleCountdown >= 0.0f) return;
    // Back to exactly 0, so that the next visit can show its title again and does not start from a
    // negative rest.
    sector.titleCountdown = 0.0f;
    sector.titlePending = false;
}

void SectorHandler::Leave(SectorEntry& sector, float now)
{
    // The length of the visit has to be taken before the entry time is cleared, and both are set
    // before listeners hear of it.
    sector.timeInside = now - sector.enteredTime;
    sector.enteredTime = 0.0f;
    Raise(sector, VSectorEventDataObject_cl::kLeft);
}

// The data object lives on the stack, so listeners may use it only during the call. The status
// also indexes kSectorStatusNames and has to stay within 0 to 3.
void SectorHandler::Raise(const SectorEntry& sector, int32_t status)
{
    CDebugLog::GetInstance()->ShowLog(1, "SectorHandler>> sector %d %s%s", sector.id, kSectorStatusNames[status],
                                      sector.boss ? " (boss)" : "");
    VSectorEventDataObject_cl data(&GameCallbacks::OnSectorEvent, sector.box, status, sector.boss ? 1 : 0);
    GameCallbacks::OnSectorEvent.TriggerCallbacks(&data);
}

int32_t SectorHandler::GetCurrentSectorID() const
{
    return m_current == -1 ? -1 : m_sectors[static_cast<size_t>(m_current)].id;
}

bool SectorHandler::GetCurrentSectorFlag() const
{
    return m_current != -1 && m_sectors[static_cast<size_t>(m_current)].boss;
}

bool SectorHandler::IsCurrentSectorCleared() const
{
    return m_current != -1 && m_sectors[static_cast<size_t>(m_current)].cleared;
}

int32_t SectorHandler::GetCurrentSectorPortalID() const
{
    if (m_current == -1 || !m_sectors[static_cast<size_t>(m_current)].box) return -1;
    return m_sectors[static_cast<size_t>(m_current)].box->GetSectorPortalID();
}

VisCallback_cl& SectorHandler::GetSectorEventCallback()
{
    return GameCallbacks::OnSectorEvent;
}

VEventBox* SectorHandler::GetLeftSectorBox(const IVisCallbackDataObject_cl& data) const
{
    // The sender is compared first because the static_cast below checks nothing: only data sent by
    // this callback may be read as a sector event.
    if (data.m_pSender != &GameCallbacks::OnSectorEvent) return nullptr;
    const auto& sector = static_cast<const VSectorEventDataObject_cl&>(data);
    if (sector.m_iStatus != VSectorEventDataObject_cl::kLeft) return nullptr;
    return dynamic_cast<VEventBox*>(sector.m_pEventObject);
}

bool SectorHandler::IsInCurrentSector(const hkvVec3& position) const
{
    const int32_t id = GetCurrentSectorID();
    // An id of 0 or less counts as no sector; GetCurrentSectorID gives -1 when the player is in
    // none.
    if (id <= 0) return false;
    for (const SectorEntry& entry : m_sectors)
        if (entry.id == id) return entry.box->IsInside(position);
    return false;
}

SectorHandler::SectorEntry* SectorHandler::FindSectorAt(const hkvVec3& position)
{
    for (SectorEntry& entry : m_sectors)
        if (entry.box->IsInside(position)) return &entry;
    return nullptr;
}

bool SectorHandler::IsSectorOfCurrentLayer(const SectorEntry& entry) const
{
    // Held in 64 bits so that the multiplication below is done in 64 bits. Layer code 2 and entry
    // 7 give (2 + 1) * 100000 + 7 = 300007 as the expected generate id.
    const int64_t code = WorldResourceHandler::GetInstance().m_layerCode;
    return entry.box->IsLayerBitmask(kSectorBaseLayer) ||
           entry.box->GetGenerateID() == (code + 1) * kSectorGenerateIdsPerLayer + entry.id;
}

// Marks at most one entry and raises no event. The mark stays until the list is cleared.
void SectorHandler::CheckBossSector(const hkvVec3& position)
{
    for (SectorEntry& entry : m_sectors)
    {
        if (!IsSectorOfCurrentLayer(entry) || !entry.box->IsInside(position)) continue;
        entry.boss = true;
        CDebugLog::GetInstance()->ShowLog(1, "Boss Sector>>>> %x(%d)",
                                          static_cast<uint32_t>(reinterpret_cast<uintptr_t>(entry.box)), entry.id);
        return;
    }
}

void SectorHandler::OnBossCreated(const hkvVec3& position)
{
    CheckBossSector(position);
    // Asks about the sector the player is in, not the one just marked. With the player elsewhere
    // only the mark is set, and the entered event carries it when the player walks in.
    if (GetCurrentSectorFlag()) GameWorldManager::GetInstance().GetCircumstancesHandler().OnBossEnter();
}

void SectorHandler::OnSectorEvent(int32_t sectorId)
{
    const float now = Vision::GetTimer()->GetTime();
    SectorEntry* cleared = nullptr;
    // The sector the player stands in is taken by its id alone, whatever its layer.
    if (m_current != -1 && m_sectors[static_cast<size_t>(m_current)].box->GetID() == sectorId)
        cleared = &m_sectors[static_cast<size_t>(m_current)];
    // Skipped when the current sector has already matched. For the others the layer has to fit
    // too, so an entry with this id that belongs to another layer is not marked.
    for (size_t i = 0; !cleared && i < m_sectors.size(); ++i)
        if (m_sectors[i].id == sectorId && IsSectorOfCurrentLayer(m_sectors[i])) cleared = &m_sectors[i];
    if (!cleared)
    {
        CDebugLog::GetInstance()->ShowLog(1, "Sector %d is not exist.", sectorId);
        return;
    }
    // Set before the event, so a listener that calls IsCurrentSectorCleared already gets true if
    // the player stands in this sector.
    cleared->cleared = true;
    cleared->clearedTime = now;
    Raise(*cleared, VSectorEventDataObject_cl::kCleared);
}
