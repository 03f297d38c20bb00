#include "GameClient/Network/RemoteSnapshot.h"

#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/Network/XPacket.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
XPacket& ReadCopy()
{
    static const std::unique_ptr<XPacket> copy = std::make_unique<XPacket>();
    return *copy;
}
} // namespace

XPacket* IRemoteSnapshot::GetPacket()
{
    if (!m_packet)
        return nullptr;
    NoteReadFailure();
    ReadCopy().CopyViewFrom(*m_packet);
    m_copyOfCurrent = true;
    return &ReadCopy();
}

void IRemoteSnapshot::NoteReadFailure()
{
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

RemoteSnapshot& RemoteSnapshot::GetInstance()
{
    static RemoteSnapshot instance;
    return instance;
}

void RemoteSnapshot::Attach(RemoteSnapshotObserver* observer)
{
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
    if (m_observers.empty())
    {
        std::printf("NOTIFY ERROR EmptyScenes \n");
        return;
    }
    const RemoteSnapshotCommand command{sub, 0, 0};
    // Observers do not register or withdraw during a notification; the bound guards against it all the same.
    const size_t count = m_observers.size();
    for (size_t i = 0; i < count && i < m_observers.size(); ++i)
        m_observers[i]->OnPacket(*this, main, command);
}

void RemoteSnapshot::NotifyError(uint16_t code)
{
    const size_t count = m_observers.size();
    for (size_t i = 0; i < count && i < m_observers.size(); ++i)
        m_observers[i]->OnPacketError(*this, code);
}
