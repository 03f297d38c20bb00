#pragma once
// The receive queue: a chain of nodes that the workers fill and the main thread reads as they fill it. Workers
// append one at a time (the connection lock orders them); the main thread takes messages without a lock, so
// that its step never waits for a worker's copy or for the next receive that a worker posts.
//
// A worker publishes what it appended with a count of messages; the main thread takes at most what it saw
// published, so a step ends though messages keep arriving, and a worker that publishes before it marks the
// socket closed has its messages seen by a step that saw the close.
#include "GameClient/Network/XPacket.h"
#include "Platform/OS/Socket.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

class CScrambleKeyTable;
class cIoContextPool;
struct PerIoContext;

class XRecvQueue
{
public:
    static constexpr size_t kMaxNodes = 131072;

    explicit XRecvQueue(cIoContextPool& pool);
    ~XRecvQueue();
    XRecvQueue(const XRecvQueue&) = delete;
    XRecvQueue& operator=(const XRecvQueue&) = delete;

    // What became of an append: all queued, or stopped where a node could not be had, because the queue holds
    // its most nodes or because the pool gave none. The messages before the stop are queued all the same.
    enum class Appended
    {
        kAll,
        kStoppedFull,
        kStoppedNoNode,
    };
    // Worker, one at a time: copies whole messages in, each payload unscrambled on the way with the key its
    // header names (the framing checked that the table has it). The reason for a stop is decided where it
    // happens: the main thread frees nodes meanwhile, so a later look at the count could tell another story.
    Appended Append(const uint8_t* messages, size_t size, const CScrambleKeyTable& keys, OS::SocketHandle socket);

    // Main thread: the messages published and not yet taken, and the next of them (header first), valid until
    // the next Take.
    size_t Waiting() const { return m_published.load(std::memory_order_acquire) - m_taken; }
    const uint8_t* Take()
    {
        // Within the bytes of the read node last seen published, a message is taken without a look at the node.
        if (m_readOffset >= m_readUsed)
            ReadOn();
        const uint8_t* message = m_readBytes + m_readOffset;
        m_readOffset += XPacket::WireLengthAt(message);
        ++m_taken;
        return message;
    }

private:
    // The worker's end, the main thread's end and what they share each on a cache line of its own: the two
    // threads write their ends for every message.
    static constexpr size_t kCacheLine = 64;

    Appended AddNode(OS::SocketHandle socket);
    void Publish(PerIoContext& node, int32_t used, size_t messages);
    // Main thread, with a message published beyond what it last saw: goes on to the node that holds it.
    void ReadOn();

    cIoContextPool& m_pool;
    // The last node and how much of it is filled, published or not.
    alignas(kCacheLine) PerIoContext* m_tail = nullptr;
    int32_t m_tailUsed = 0;
    int32_t m_tailPublished = 0;
    // The chain's first node, set once by the worker; the count of nodes; the messages published.
    alignas(kCacheLine) std::atomic<PerIoContext*> m_first{nullptr};
    std::atomic<size_t> m_nodes{0};
    std::atomic<size_t> m_published{0};
    // The node the main thread reads and its bytes, where it stands in it and how much of it it last saw published.
    alignas(kCacheLine) PerIoContext* m_readNode = nullptr;
    const uint8_t* m_readBytes = nullptr;
    int32_t m_readOffset = 0;
    int32_t m_readUsed = 0;
    size_t m_taken = 0;
};
