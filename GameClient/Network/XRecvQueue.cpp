#include "GameClient/Network/XRecvQueue.h"

#include "GameClient/Network/CScrambleKeyTable.h"
#include "GameClient/Network/PerIoContext.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Network/cIoContextPool.h"

#include <cstring>

namespace
{
// Within one receive a worker publishes at least this often, so that the main thread starts on the first messages
// of a large receive while the worker copies the rest.
constexpr int32_t kPublishBytes = 8 * 1024;
} // namespace

XRecvQueue::XRecvQueue(cIoContextPool& pool) : m_pool(pool)
{
}

XRecvQueue::~XRecvQueue()
{
    for (PerIoContext* node = m_readNode ? m_readNode : m_first.load(); node;)
    {
        PerIoContext* next = node->next.load();
        m_pool.ReleaseIoContext(node);
        node = next;
    }
}

XRecvQueue::Appended XRecvQueue::AddNode(OS::SocketHandle socket)
{
    if (m_nodes.load() >= kMaxNodes)
        return Appended::kStoppedFull;
    PerIoContext* node = m_pool.GetIoContext();
    if (!node)
        return Appended::kStoppedNoNode;
    node->socket = socket;
    ++m_nodes;
    // The node before is published whole before the link, so a main thread that sees the link has all of it.
    if (m_tail)
        m_tail->next.store(node, std::memory_order_release);
    else
        m_first.store(node, std::memory_order_release);
    m_tail = node;
    m_tailUsed = 0;
    m_tailPublished = 0;
    return Appended::kAll;
}

void XRecvQueue::Publish(PerIoContext& node, int32_t used, size_t messages)
{
    m_tailPublished = used;
    node.used.store(used, std::memory_order_release);
    m_published.fetch_add(messages, std::memory_order_release);
}

XRecvQueue::Appended XRecvQueue::Append(const uint8_t* messages, size_t size, const CScrambleKeyTable& keys,
                                        OS::SocketHandle socket)
{
    size_t done = 0;
    size_t unpublished = 0;
    Appended appended = Appended::kAll;
    while (done < size)
    {
        // A message opens a new node when the last one has no room for it; its header is copied as it is and its
        // payload unscrambled on the way in.
        const uint8_t* message = messages + done;
        const uint16_t length = XPacket::WireLengthAt(message);
        if (!m_tail || m_tail->capacity - m_tailUsed < length)
        {
            if (unpublished > 0)
                Publish(*m_tail, m_tailUsed, unpublished);
            unpublished = 0;
            appended = AddNode(socket);
            if (appended != Appended::kAll)
                break;
        }
        uint8_t* to = m_tail->data.get() + m_tailUsed;
        std::memcpy(to, message, XPacket::kHeaderSize);
        keys.ApplyCopy(message[0], message + XPacket::kHeaderSize, to + XPacket::kHeaderSize,
                       length - XPacket::kHeaderSize);
        m_tailUsed += length;
        done += length;
        ++unpublished;
        if (m_tailUsed - m_tailPublished >= kPublishBytes)
        {
            Publish(*m_tail, m_tailUsed, unpublished);
            unpublished = 0;
        }
    }
    if (unpublished > 0)
        Publish(*m_tail, m_tailUsed, unpublished);
    return appended;
}

void XRecvQueue::ReadOn()
{
    if (!m_readNode)
        m_readNode = m_first.load(std::memory_order_acquire);
    // A message was published, so it is in this node or, once this node's published bytes are read, in a later
    // one, linked before it was published. The length is read after the link: the last bytes of this node may
    // have been published between the two reads.
    while (m_readOffset >= m_readUsed)
    {
        PerIoContext* next = m_readNode->next.load(std::memory_order_acquire);
        m_readUsed = m_readNode->used.load(std::memory_order_acquire);
        if (m_readOffset < m_readUsed)
            break;
        m_pool.ReleaseIoContext(m_readNode);
        --m_nodes;
        m_readNode = next;
        m_readOffset = 0;
        m_readUsed = 0;
    }
    m_readBytes = m_readNode->data.get();
}
