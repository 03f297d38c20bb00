#pragma once
// One outgoing connection on the completion port: the socket, the connect attempts (each on a short-lived
// thread), the framing of received bytes into the receive queue, and the per-frame step that dispatches the
// queue on the main thread.
//
// Threads: the workers run the receive completions (the framing, then the hand-over under the connection lock)
// and the connect completions; the main thread takes the queued messages without a lock; everything a game class
// overrides (OnConnect, OnConnectFail, OnDisConnect, OnPacket) runs on the main thread inside Process, so game code
// never runs on a worker.
#include "GameClient/Network/XSocket.h"
#include "GameClient/Network/XTCPSkeleton.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CScrambleKeyTable;
class XPacket;
class cIoContextPool;
class XRecvQueue;

class XIOCPClient : public XTCPSkeleton
{
public:
    enum State : uint8_t
    {
        kStateConnecting = 0,
        kStateConnected = 1,
        kStateDisconnected = 2,
        kStateReconnectRequested = 3,
        kStateShutDown = 4,
    };
    static constexpr const char* kPlaceholderHost = "127.0.0.1";
    static constexpr uint16_t kPlaceholderPort = 5001;
    static constexpr uint8_t kMaxAttempts = 3;
    static constexpr size_t kContextBufferSize = 65535;

    XIOCPClient();
    ~XIOCPClient() override;

    // Creates the port, the workers, the pools and the receive queue. poolSize 0 means the default.
    bool Init(void* userData, const char* host, uint16_t port, size_t poolSize) override;
    void Shutdown(uint32_t waitMilliseconds) override;

    bool Connect(const char* host, uint16_t port);
    // The next Process() rebuilds the transport and connects there; queued messages are dropped. When the
    // transport cannot be rebuilt, the connection is reported lost (OnDisConnect) and nothing more happens.
    bool RequestReconnect(const char* host, uint16_t port);
    bool IsConnected() const { return m_state.load() == kStateConnected; }
    uint8_t GetState() const { return m_state.load(); }
    bool IsInitialised() const { return m_initialised; }
    // Encodes, scrambles and posts the packet; false when not connected or no buffer is free.
    bool Send(XPacket& packet);
    bool Disconnect();
    // The local IPv4 address of the connection as dotted text, "0.0.0.0" without one; buffer holds 16 bytes.
    void GetLocalAddress(char* buffer) const;
    void GetIoContextStats(int32_t& inUse, int32_t& free, int32_t& created) const;

    // The per-frame step on the main thread: a requested reconnect, the connect result, the dispatch of
    // every queued message in arrival order, and the report of a lost connection.
    void Process();

    bool SetSocket() override;
    bool OnRecv(XSocket* key, XOverLab* buffer, uint32_t bytes) override;
    bool OnEtcEvent(XOverLab* buffer) override;
    void OnDisConnect() override;
    virtual void OnConnect();
    virtual void OnConnectFail();
    virtual bool OnPacket(XPacket& packet);

protected:
    bool ConnectAttempt();
    void CloseSocket();

    std::string m_host;
    uint16_t m_port = 0;
    XSocket m_socket;

private:
    void ConnectThread(OS::SocketHandle socket);
    // What the framing of a receive found: the bytes of its whole messages, their keys known, and the fault
    // that stopped it (kFramingWhole when none; overflow when the receive did not fit the buffer).
    static constexpr int32_t kFramingWhole = -1;
    struct Framing
    {
        size_t wholeBytes = 0;
        int32_t fault = kFramingWhole;
        bool overflow = false;
    };
    Framing FrameReceived(XOverLab* buffer, uint32_t bytes);
    // Under the connection lock: the whole messages unscrambled into the queue, then the fault or the next receive
    // (takenAtOnce: the bytes that receive found there at once, in the same buffer, for this worker to frame).
    bool HandOver(XSocket* key, XOverLab* buffer, const Framing& framing, uint32_t& takenAtOnce);
    void DispatchQueued();
    void ReportLostConnection();

    std::mutex m_connectLock; // the connect thread's handle, and a connect completion against shutdown
    std::thread m_connectThread;
    std::atomic<bool> m_connectInFlight{false};
    std::atomic<bool> m_connectCancel{false};
    std::atomic<bool> m_connectSucceeded{false}; // handed from the worker to the next Process()
    std::atomic<bool> m_connectFailed{false};
    std::atomic<uint8_t> m_state{kStateConnecting};
    bool m_initialised = false;
    uint8_t m_attempts = 0;
    size_t m_poolSize = 0;

    // Replaced at a connect; a receive that is framing meanwhile finishes with the table it started with.
    std::atomic<std::shared_ptr<const CScrambleKeyTable>> m_keys;
    std::unique_ptr<cIoContextPool> m_contextPool;
    std::unique_ptr<XRecvQueue> m_queue;
    std::unique_ptr<XPacket> m_dispatchPacket;
};
