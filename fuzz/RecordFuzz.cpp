// Every message record's reader, one target for all: the first two bytes pick the record (little-endian, modulo
// the number of records), the rest is the message's fields. A read never leaves the message; what a record read
// it describes for the log and writes back, and those bytes read again without leaving them. (They need not read
// back equal: a writer may transform a field, such as a yaw turned positive once.)
#include "fuzz/FuzzTarget.h"

#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

std::unique_ptr<XPacket> Received(const uint8_t* data, size_t size)
{
    auto packet = std::make_unique<XPacket>();
    packet->InitFromReceived(nullptr, size > 0 ? data : nullptr, size);
    return packet;
}

template <MessageRecord T>
Bytes Written(const T& record)
{
    auto packet = std::make_unique<XPacket>(uint8_t{0}, uint8_t{0});
    *packet << record;
    return Bytes(packet->GetPayload() + 2, packet->GetPayload() + packet->GetPayloadLength());
}

template <MessageRecord T>
void Read(const uint8_t* data, size_t size)
{
    const auto packet = Received(data, size);
    auto record = std::make_unique<T>();
    const bool read = ReadRecord(*packet, *record);
    if (packet->GetPosition() > size)
        Fuzz::Fail("a record read past its message");
    DescribeRecord(*record);
    if (!read)
        return;
    const Bytes written = Written(*record);
    const auto again = Received(written.data(), written.size());
    auto reread = std::make_unique<T>();
    ReadRecord(*again, *reread);
    if (again->GetPosition() > written.size())
        Fuzz::Fail("a written record read past its own bytes");
}

using Reader = void (*)(const uint8_t*, size_t);

#define QM_FUZZ_READER(T) &Read<T>,
constexpr Reader kReaders[] = {
    QM_BATTLE_RECORDS(QM_FUZZ_READER) QM_CHARACTER_RECORDS(QM_FUZZ_READER) QM_CHAT_RECORDS(QM_FUZZ_READER)
    QM_COMMON_RECORDS(QM_FUZZ_READER) QM_COMMUNITY_RECORDS(QM_FUZZ_READER) QM_FEATURE_RECORDS(QM_FUZZ_READER)
    QM_HELPER_RECORDS(QM_FUZZ_READER) QM_ITEM_RECORDS(QM_FUZZ_READER) QM_LEAGUE_RECORDS(QM_FUZZ_READER)
    QM_MOVEMENT_RECORDS(QM_FUZZ_READER) QM_PARTY_RECORDS(QM_FUZZ_READER) QM_SHOP_RECORDS(QM_FUZZ_READER)
    QM_WORLD_RECORDS(QM_FUZZ_READER)};
#undef QM_FUZZ_READER
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t choice = static_cast<size_t>(data[0] | data[1] << 8) % std::size(kReaders);
    // The fields in a block of their own size, so that a read past them is a read past the block.
    const size_t length = size - 2;
    const auto fields = std::make_unique<uint8_t[]>(length);
    std::copy(data + 2, data + size, fields.get());
    kReaders[choice](fields.get(), length);
    return 0;
}
