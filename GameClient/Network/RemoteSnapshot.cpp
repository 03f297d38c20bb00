/*
 * Makes one received packet current, hands it to the registered observers in turn and gathers
 * whether reading it went wrong. Handlers read through GetPacket, which refills one shared copy
 * from the current packet, so no handler reads the original directly. Offer ties the steps
 * together: set the packet, notify, collect the failure, clear the packet.
 */
#include "GameClient/Network/RemoteSnapshot.h"

#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/Network/XPacket.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
// Built on first use and shared by every reader, so a pointer from GetPacket shows new content
// after the next GetPacket call.
XPacket& ReadCopy()
{
    static const std::unique_ptr<XPacket> copy = std::make_unique<XPacket>();
    return *copy;
}

// The body of a notification, inline so that a received message's offer runs it without a call of its own.
inline void OfferToObservers(RemoteSnapshot& hub, uint8_t main, uint8_t sub)
{
    const std::vector<RemoteSnapshotObserver*>& observers = hub.GetObservers();
    if (observers.empty())
    {
        std::printf("NOTIFY ERROR EmptyScenes \n");
        return;
    }
    const RemoteSnapshotCommand command{sub, 0, 0};
    // Observers do not register or withdraw during a notification; the bound guards against it all the same.
    const size_t count = observers.size();
    for (size_t i = 0; i < count && i < observers.size(); ++i)
        observers[i]->OnPacket(hub, main, command);
}
} // namespace

XPacket* IRemoteSnapshot::GetPacket()
{
    if (!m_packet)
        return nullptr;
    // The copy is about to be overwritten, so an error left by the previous reader is saved first.
    NoteReadFailure();
    ReadCopy().CopyViewFrom(*m_packet);
    m_copyOfCurrent = true;
    return &ReadCopy();
}

void IRemoteSnapshot::NoteReadFailure()
{
    // Without m_copyOfCurrent, an error left over from an earlier message would count against one
    // that nobody has read yet.
    if (m_copyOfCurrent && ReadCopy().HasError())
        m_readFailed = true;
}

void RemoteSnapshot::SetCurrentPacket(XPacket* packet)
{
    m_packet = packet;
    m_copyOfCurrent = false;
    m_readFailed = false;
}

bool RemoteSnapshot::ReadFailed()
{
    NoteReadFailure();
    return m_readFailed;
}

constinit RemoteSnapshot RemoteSnapshot::s_instance;

void RemoteSnapshot::Attach(RemoteSnapshotObserver* observer)
{
    // Null and repeated observers are ignored, so nobody is offered a message twice.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void RemoteSnapshot::Detach(RemoteSnapshotObserver* observer)
{
    const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
    if (found != m_observers.end())
        m_observers.erase(found);
}

void RemoteSnapshot::Notify(uint8_t main, uint8_t sub)
{
    OfferToObservers(*this, main, sub);
}

void RemoteSnapshot::NotifyError(uint16_t code)
{
    const size_t count = m_observers.size();
    for (size_t i = 0; i < count && i < m_observers.size(); ++i)
        m_observers[i]->OnPacketError(*this, code);
}

bool RemoteSnapshot::Offer(XPacket& packet, uint8_t main, uint8_t sub)
{
    SetCurrentPacket(&packet);
    if (packet.IsErrorReply())
        NotifyError(0);
    else
        OfferToObservers(*this, main, sub);
    // Must come before the packet is cleared, since SetCurrentPacket resets the failure flag.
    const bool failed = ReadFailed();
    SetCurrentPacket(nullptr);
    return failed;
}
