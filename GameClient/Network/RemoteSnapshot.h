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
    static RemoteSnapshot& GetInstance() { return s_instance; }

    void Attach(RemoteSnapshotObserver* observer);
    void Detach(RemoteSnapshotObserver* observer);
    const std::vector<RemoteSnapshotObserver*>& GetObservers() const { return m_observers; }

    void SetCurrentPacket(XPacket* packet);
    // Whether a handler's read of the current message failed (a short field, a bad text length).
    bool ReadFailed();
    void Notify(uint8_t main, uint8_t sub);
    void NotifyError(uint16_t code);
    // One received message whole: makes it current, notifies (an error reply to the error slots), and lets it go
    // again, since it borrows the receive queue only for this call. True when a handler's read of it failed.
    bool Offer(XPacket& packet, uint8_t main, uint8_t sub);

private:
    // Constant-initialized, so that reaching it for every message takes no guarded construction.
    static RemoteSnapshot s_instance;

    std::vector<RemoteSnapshotObserver*> m_observers;
};
