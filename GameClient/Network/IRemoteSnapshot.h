#pragma once
// What an observer of the received-message hub reads the current message through.
class XPacket;

class IRemoteSnapshot
{
public:
    // A read copy of the current message, reset to its first field on every call (so two calls during one
    // notification both start from the first field); null when there is no current message.
    XPacket* GetPacket();
    // Takes the current message out of the hub: the observers after this one see no message.
    void TakePacket() { m_packet = nullptr; }
    bool HasPacket() const { return m_packet != nullptr; }

protected:
    // Remembers a failed read of the copy before the copy is reset.
    void NoteReadFailure();

    XPacket* m_packet = nullptr;
    bool m_copyOfCurrent = false; // the read copy was last reset to the current message
    bool m_readFailed = false;    // some read of the current message ran short or met a bad text
};
