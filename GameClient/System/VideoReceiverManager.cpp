/*
 * Keeps the receivers of the electronic displays and switches their clips together on the district
 * event. CreateReceiver and RemoveReceiver tell the display by message which receiver it gains or
 * loses, while the list holds a counted reference to each receiver. The manager registers itself
 * as the movie manager instance and as a listener on construction, and withdraws from both before
 * it removes the receivers.
 */
#include "GameClient/System/VideoReceiverManager.h"

#include "GameClient/System/VideoReceiver.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/GamePlugin/VElectronicDisplay_cl.h"

#include <algorithm>

namespace
{
// Keys given to displays that have none, counted across the process.
int32_t g_generatedVideoKeys = 0;

VisCallback_cl& DistrictEvent()
{
    return VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kDistrictEvent);
}

bool IsVideoDisplay(const VisBaseEntity_cl* entity)
{
    return entity && entity->IsOfType(VElectronicDisplay_cl::GetClassTypeId());
}

// The receiver leaves its display, then goes with its last reference.
void DetachFromOwner(VideoReceiver& receiver, const char* step)
{
    // An ownerless receiver is still closed; it is logged with an empty key and no message is
    // sent.
    VisBaseEntity_cl* owner = receiver.GetOwner();
    CDebugLog::GetInstance()->ShowLog(1, "VideoReceiver Remove (%s) : [%s] receiver", step,
                                      owner ? owner->GetObjectKey() : "");
    receiver.CloseMovie();
    if (owner) Vision::Game.SendMsg(owner, VElectronicDisplay_cl::kMessageReceiverRemoved, 0, 0);
}
} // namespace

VideoReceiverManager::VideoReceiverManager()
{
    SetInstance(kMovieType, this);
    DistrictEvent() += this;
}

VideoReceiverManager::~VideoReceiverManager()
{
    DistrictEvent() -= this;
    SetInstance(kMovieType, nullptr);
    RemoveReceiverEntityAll();
}

VideoReceiver* VideoReceiverManager::GetReceiver(int32_t index) const
{
    return index >= 0 && index < GetReceiverCount() ? m_receivers[static_cast<size_t>(index)].GetPtr() : nullptr;
}

bool VideoReceiverManager::CreateReceiver(VisBaseEntity_cl* entity)
{
    if (!IsVideoDisplay(entity)) return false;
    if (VString(entity->GetObjectKey()).IsEmpty())
    {
        VString key;
        // The first displays without a key get "VideoReceiver0" and "VideoReceiver1". The counter
        // is not reset with a new manager, so generated keys do not repeat within a run.
        key.Format("VideoReceiver%d", g_generatedVideoKeys++);
        entity->SetObjectKey(key.AsChar());
    }
    // This reference keeps the receiver alive while the message carries its bare address, before
    // the list holds one.
    VSmartPtr<VideoReceiver> receiver(new VideoReceiver(entity));
    receiver->SetManager(this);
    Vision::Game.SendMsg(entity, VElectronicDisplay_cl::kMessageReceiverSet,
                         reinterpret_cast<intptr_t>(receiver.GetPtr()), 0);
    m_receivers.push_back(receiver);
    CDebugLog::GetInstance()->ShowLog(1, "VideoReceiver Add : [%s] receiver", entity->GetObjectKey());
    return true;
}

bool VideoReceiverManager::RemoveReceiver(VisBaseEntity_cl* entity)
{
    if (!IsVideoDisplay(entity)) return false;
    const auto found = std::find_if(m_receivers.begin(), m_receivers.end(),
                                    [entity](const auto& receiver) { return receiver->GetOwner() == entity; });
    if (found == m_receivers.end()) return false;
    // Erasing drops the list's reference, so this one must be taken first for the detach below.
    VSmartPtr<VideoReceiver> receiver = *found;
    m_receivers.erase(found);
    DetachFromOwner(*receiver, "RemoveReceiverEntity");
    return true;
}

void VideoReceiverManager::RemoveReceiverEntityAll()
{
    // The list is read afresh on each pass and the entry is taken out before its display is told,
    // so a change to the list during that message cannot upset the loop.
    while (!m_receivers.empty())
    {
        VSmartPtr<VideoReceiver> receiver = m_receivers.front();
        m_receivers.erase(m_receivers.begin());
        DetachFromOwner(*receiver, "RemoveReceiverEntityAll");
    }
}

void VideoReceiverManager::ChangeMovieAll(const char* fileName)
{
    for (const VSmartPtr<VideoReceiver>& receiver : m_receivers)
        receiver->ChangeMovie(fileName);
}

void VideoReceiverManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The sender check is what permits the static_cast below; data of another callback would have
    // another type.
    if (!data || data->m_pSender != &DistrictEvent()) return;
    const auto& event = *static_cast<const VDistrict6EventDataObject_cl*>(data);
    // Kind 1 switches every receiver to the clip named in the text. Any other kind passes null,
    // which sends changed receivers back to their remembered clip and leaves the rest playing.
    ChangeMovieAll(event.m_iKind == 1 ? event.m_sText.AsChar() : nullptr);
}
