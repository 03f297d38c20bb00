/*
 * Keeps one entry per object key, each holding a reference to the receiver made for a display.
 * Creating and removing both tell the display by message, so its own pointer follows the entry.
 * Removal finds the entry through the entity's current object key, so that key must not change
 * while the receiver is registered. Entities that are not electronic displays are refused.
 */
#include "GameClient/UI/Widgets/VGamePluginScaleformReceiverManager.h"

#include "GameClient/UI/Widgets/VGamePluginScaleformReceiver.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VElectronicDisplay_cl.h"

#include <algorithm>

namespace
{
// Keys given to displays that have none, counted across the process.
int32_t g_generatedKeys = 0;
constexpr int kMaxKeyLength = 1023;

bool IsDisplay(const VisBaseEntity_cl* entity)
{
    return entity && entity->IsOfType(VElectronicDisplay_cl::GetClassTypeId());
}
} // namespace

VGamePluginScaleformReceiverManager::VGamePluginScaleformReceiverManager()
{
    SetInstance(kMovieType, this);
}

VGamePluginScaleformReceiverManager::~VGamePluginScaleformReceiverManager()
{
    SetInstance(kMovieType, nullptr);
    if (m_entries.empty()) return;
    CDebugLog::GetInstance()->ShowLog(
        1, "ScaleformReceiver : Receiver has exist that not removed. please check a VElectronicDisplay Object.");
    m_entries.clear();
}

std::vector<VGamePluginScaleformReceiverManager::Entry>::iterator
VGamePluginScaleformReceiverManager::FindEntry(const char* key)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [key](const Entry& entry) { return entry.key.CompareNoCase(key) == 0; });
}

VGamePluginScaleformReceiver* VGamePluginScaleformReceiverManager::FindReceiver(const char* key) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [key](const Entry& entry) { return entry.key.CompareNoCase(key) == 0; });
    return found == m_entries.end() ? nullptr : found->receiver.GetPtr();
}

bool VGamePluginScaleformReceiverManager::CreateReceiver(VisBaseEntity_cl* entity)
{
    if (!IsDisplay(entity)) return false;
    VString key(entity->GetObjectKey());
    if (key.IsEmpty())
    {
        // The number is padded with spaces to three places, so 7 gives two spaces and a 7, while
        // 1000 simply takes four.
        key.Format("ScaleformReceiver%3d", g_generatedKeys++);
        if (key.GetLength() > kMaxKeyLength) key = VString(key.AsStringView().substr(0, kMaxKeyLength));
        // Written back to the entity because RemoveReceiver looks the entry up by the entity's own
        // key.
        entity->SetObjectKey(key.AsChar());
    }
    VSmartPtr<VGamePluginScaleformReceiver> receiver(new VGamePluginScaleformReceiver(entity));
    receiver->SetManager(this);
    // The message carries a bare pointer; the local smart pointer keeps the receiver alive until
    // the entry below holds it too.
    Vision::Game.SendMsg(entity, VElectronicDisplay_cl::kMessageReceiverSet,
                         reinterpret_cast<intptr_t>(receiver.GetPtr()), 0);
    // Keys differing only in case meet here: "Screen" and "SCREEN" share one entry, which keeps
    // its place in the order.
    const auto existing = FindEntry(key.AsChar());
    if (existing != m_entries.end())
        existing->receiver = receiver; // the replaced receiver goes with its last reference
    else
        m_entries.push_back({key, receiver});
    return true;
}

bool VGamePluginScaleformReceiverManager::RemoveReceiver(VisBaseEntity_cl* entity)
{
    if (!IsDisplay(entity)) return false;
    const auto found = FindEntry(entity->GetObjectKey());
    if (found == m_entries.end())
    {
        CDebugLog::GetInstance()->ShowLog(1, "ScaleformReceiver : %s object has not receiver", entity->GetObjectKey());
        return false;
    }
    // Sent before the erase, so the entry still holds its receiver while the display handles the
    // message.
    Vision::Game.SendMsg(entity, VElectronicDisplay_cl::kMessageReceiverRemoved, 0, 0);
    m_entries.erase(found);
    return true;
}

void VGamePluginScaleformReceiverManager::RemoveReceiverEntityAll()
{
    std::vector<Entry> entries;
    // Emptying the member first means a display that calls back into the manager during its
    // message cannot disturb the loop. The local list keeps the receivers referenced until the
    // function ends.
    entries.swap(m_entries);
    for (Entry& entry : entries)
    {
        // A receiver without an owner gets no message but is dropped with the rest.
        if (VisBaseEntity_cl* owner = entry.receiver->GetOwner())
            Vision::Game.SendMsg(owner, VElectronicDisplay_cl::kMessageReceiverRemoved, 0, 0);
    }
}
