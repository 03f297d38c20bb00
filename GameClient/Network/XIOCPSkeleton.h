#pragma once
// The completion port, its four worker threads and the pool of I/O buffers. Derived classes handle the
// completions: receives, sends, and everything else (the connect result).
#include "GameClient/Network/XIOPool.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace OS
{
class CompletionPort;
}
struct XOverLab;
struct XSocket;

class XIOCPSkeleton
{
public:
    static constexpr int32_t kWorkerCount = 4;

    // Why a socket was shut down.
    enum BlockReason : int32_t
    {
        kBlockFailedCompletion = 0,
        kBlockShortLength = 2,
        kBlockQueueFull = 3,
        kBlockRecvPost = 4,
        kBlockUnknownKey = 5, // a received key index outside the key table
        kBlockNoNode = 16,
    };

    XIOCPSkeleton();
    virtual ~XIOCPSkeleton();
    XIOCPSkeleton(const XIOCPSkeleton&) = delete;
    XIOCPSkeleton& operator=(const XIOCPSkeleton&) = delete;

    virtual bool Init(void* userData, const char* host, uint16_t port, size_t poolSize) = 0;
    // Stops the workers cooperatively and joins them, closes the port and destroys the buffers.
    virtual void Shutdown(uint32_t waitMilliseconds);
    virtual bool SetSocket() = 0;
    virtual bool OnSend(XSocket* key, XOverLab* buffer) = 0;
    virtual bool OnRecv(XSocket* key, XOverLab* buffer, uint32_t bytes) = 0;
    virtual bool OnEtcEvent(XOverLab* buffer) = 0;
    virtual void OnDisConnect() {}

    // The transport's log; the base discards it.
    void Log(const char* format, ...);

    size_t GetIoBuffersInUse() const { return m_xIOPool.GetInUse(); }
    // The server last connected to: its IPv4 address in host order and its port.
    uint32_t GetServerAddress() const { return m_serverAddress.load(); }
    uint16_t GetServerPort() const { return m_serverPort.load(); }

protected:
    virtual void WriteLog(const std::string& line) {}

    // Creates the port, starts the workers, prepares the pool and resolves the server address.
    bool InitSkeleton(const char* host, uint16_t port, size_t poolSize);
    bool ResolveServer(const char* host, uint16_t port);
    // Shuts the key's socket down once (when the buffer belongs to it) and returns the buffer.
    bool BlockSocket(XOverLab* buffer, XSocket* key, int32_t reason);
    XOverLab* AllocXIO(uint8_t kind, int socket);
    void FreeXIO(XOverLab* buffer);
    void PostToPort(uint32_t bytes, XSocket* key, XOverLab* buffer);

    OS::CompletionPort* GetPort() const { return m_port.get(); }

    // Written by the main thread, read by the connect thread and the workers.
    std::atomic<uint32_t> m_serverAddress{0}; // host order
    std::atomic<uint16_t> m_serverPort{0};
    XIOPool m_xIOPool;

private:
    void WorkerThread();
    void HandleFailedCompletion(XSocket* key, XOverLab* buffer);

    std::unique_ptr<OS::CompletionPort> m_port;
    std::vector<std::thread> m_workers;
};
