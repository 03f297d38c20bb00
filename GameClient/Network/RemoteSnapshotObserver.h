#pragma once
// The interface every scene implements to receive server messages from the hub.
#include <cstdint>

class IRemoteSnapshot;

struct RemoteSnapshotCommand
{
    int32_t sub = 0;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
};

class RemoteSnapshotObserver
{
public:
    virtual ~RemoteSnapshotObserver() = default;
    // The current message is an error reply; its 16-bit error code is its first field (code is always 0).
    virtual void OnPacketError(IRemoteSnapshot& snapshot, uint16_t code) = 0;
    // The current message is (main, command.sub).
    virtual bool OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command) = 0;
};
