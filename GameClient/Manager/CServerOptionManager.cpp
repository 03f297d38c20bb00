/*
 * Holds the server's content switches and pushes each change into the running game.
 * ApplyServerOptions stores a value and then calls NotifyChanged, which reads it back from the
 * same map and passes it to the registered dialogs and widgets, the players or the market. Nothing
 * is pushed while the view reports no panel; the stored values still change, and GetServerOption
 * returns them. Listener registrations are kept apart from the values and survive Init and
 * Release.
 */
#include "GameClient/Manager/CServerOptionManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/IServerOptionView.h"
#include "GameClient/Manager/WorldResourceHandler.h"

namespace
{
// The PvP switch holds only in the mazes of this kind.
constexpr uint8_t kPvPMazeKind = 5;
// The option item that offers the player market's notices follows the market's switch.
constexpr int32_t kMarketOptionGroup = 4;
constexpr int32_t kMarketOptionItem = 54;

class NoServerOptionView final : public IServerOptionView
{
public:
    bool HasPanel() const override { return false; }
    bool IsPlaySceneCurrent() const override { return false; }
    void EnableDialogContents(int32_t, int32_t, uint8_t) override {}
    void EnableHudContents(int32_t, int32_t, uint8_t) override {}
};

// A listener map takes one entry per pair.
void AddOnce(std::multimap<int32_t, int32_t>& listeners, int32_t optionId, int32_t listener)
{
    const auto [first, last] = listeners.equal_range(optionId);
    for (auto entry = first; entry != last; ++entry)
        if (entry->second == listener) return;
    listeners.emplace(optionId, listener);
}
} // namespace

void CServerOptionManager::SetView(IServerOptionView* view)
{
    // The pointer is borrowed: the view must outlive its use here or be replaced by null first.
    m_view = view;
}

IServerOptionView& CServerOptionManager::View() const
{
    static NoServerOptionView none;
    return m_view ? *m_view : none;
}

void CServerOptionManager::Init()
{
    // Only an empty map is filled, so a second Init keeps the values already received and just
    // clears the loaded mark; after Release the switches go back to 1.
    if (m_values.empty())
        for (int32_t id = 0; id < kOptionCount; ++id)
            m_values[id] = 1;
    m_loaded = 0;
}

void CServerOptionManager::Release()
{
    m_values.clear();
    m_loaded = 0;
}

uint8_t CServerOptionManager::GetServerOption(int32_t optionId) const
{
    const auto found = m_values.find(optionId);
    return found == m_values.end() ? 0 : found->second;
}

void CServerOptionManager::ApplyServerOptions(const std::array<uint8_t, kOptionCount>& values)
{
    for (int32_t id = 0; id < kOptionCount; ++id)
    {
        const uint8_t value = values[static_cast<size_t>(id)];
        const auto [entry, inserted] = m_values.try_emplace(id, value);
        // After Init a received 1 changes nothing and a 0 is announced; after Release the map is
        // empty, so all fourteen ids count as changed.
        const bool changed = inserted || entry->second != value;
        // Must come before NotifyChanged, which takes the value from the map. A listener told of
        // option 3 still reads the previous values of options 4 to 13.
        entry->second = value;
        if (changed) NotifyChanged(id);
    }
    m_loaded = 1;
}

void CServerOptionManager::AddListener(int32_t optionId, int32_t dialogType)
{
    AddOnce(m_dialogListeners, optionId, dialogType);
}

void CServerOptionManager::AddHudListener(int32_t optionId, int32_t widgetIndex)
{
    AddOnce(m_hudListeners, optionId, widgetIndex);
}

void CServerOptionManager::ClearListeners()
{
    m_dialogListeners.clear();
    m_hudListeners.clear();
}

void CServerOptionManager::NotifyChanged(int32_t optionId)
{
    const auto found = m_values.find(optionId);
    if (!View().HasPanel() || found == m_values.end()) return;
    const uint8_t value = found->second;
    if (optionId == kPvPOption)
    {
        // The PvP switch acts on the players directly and does not reach the listener loops below.
        ApplyPvPSwitch(value);
        return;
    }
    if (optionId == kExchangeOption)
    {
        // The lists are requested only when the market is switched on during play, while the
        // option item follows the switch both ways.
        if (value != 0 && View().IsPlaySceneCurrent()) RequestExchangeLists();
        COptionManager::GetInstance().SetOptionItemEnabled(kMarketOptionGroup, kMarketOptionItem, value != 0);
    }
    const auto [firstDialog, lastDialog] = m_dialogListeners.equal_range(optionId);
    // The view's callbacks must not call ClearListeners, which would invalidate the iterators of
    // this loop and the next.
    for (auto listener = firstDialog; listener != lastDialog; ++listener)
        View().EnableDialogContents(listener->second, optionId, value);
    const auto [firstWidget, lastWidget] = m_hudListeners.equal_range(optionId);
    for (auto listener = firstWidget; listener != lastWidget; ++listener)
        View().EnableHudContents(listener->second, optionId, value);
}

// Outside the PvP mazes the stored value is all that changes.
void CServerOptionManager::ApplyPvPSwitch(uint8_t value) const
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!world.IsInMaze() || world.GetMazeKind() != kPvPMazeKind || !objects) return;
    objects->SetPvPFlag(value);
    const auto refresh = [value](CPlayer& player)
    {
        player.SetHeadUpFlag(value);
        player.RefreshHeadUpNameVisibility();
    };
    if (CPlayer* local = LocalPlayerView::Player()) refresh(*local);
    for (const auto& [id, player] : objects->GetPlayers())
        if (player) refresh(*player.GetPtr());
}

// The market's lists start anew for the local player.
void CServerOptionManager::RequestExchangeLists() const
{
    if (LocalPlayerView::Exists())
        CItemExchangeManager::GetInstance().RestartLists(static_cast<int32_t>(LocalPlayerView::ObjectId()));
}
