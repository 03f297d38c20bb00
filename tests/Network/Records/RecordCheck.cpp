#include "tests/Network/Records/RecordCheck.h"

namespace RecordTest
{
Received::Received(Bytes bytes) : m_bytes(std::move(bytes)), m_packet(std::make_unique<XPacket>())
{
    m_packet->InitFromReceived(nullptr, m_bytes.data(), m_bytes.size());
}
} // namespace RecordTest
