#pragma once
// The one point through which every received message reaches the game: the socket makes a message current
// and notifies; the registered scenes are offered it in registration order. Main thread only; observers
// must not register or withdraw during a notification.
#include "GameClient/Network/IRemoteSnapshot.h"

#include <cstdint>
#include <vector>

class RemoteSnapshotObserver;

class RemoteSnapshot : public IRemoteSnapshot
{
public:
    static RemoteSnapshot& GetInstance();

    void Attach(RemoteSnapshotObserver* observer);
    void Detach(RemoteSnapshotObserver* observer);
    const std::vector<RemoteSnapshotObserver*>& GetObservers() const { return m_observers; }

    void SetCurrentPacket(XPacket* packet);
    // Whether a handler's read of the current message failed (a short field, a bad text length).
    bool ReadFailed();
    void Notify(uint8_t main, uint8_t sub);
    void NotifyError(uint16_t code);

private:
    std::vector<RemoteSnapshotObserver*> m_observers;
};
