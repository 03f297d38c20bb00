/*
 * Routes a received packet to a member function of the scene by its main and sub command. The rows
 * are expanded from an include list into a constant table whose order is checked at compile time.
 * The first lookup builds an index from main command to row range, and each lookup then searches
 * that range for the sub command. OnPacket takes the packet from the snapshot and hands it to
 * DispatchPacket, which calls the handler of the row found.
 */
#include "GameClient/Scene/PlaySceneDispatch.h"

#include <algorithm>
#include <array>

#include "GameClient/Network/IRemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"

namespace
{
constexpr PlaySceneDispatchRow kDispatchRows[] = {
#define QM_PLAY_ROW(main, sub, name) {main, sub, &PlayScene::name, #name},
#include "GameClient/Network/Handlers/PlaySceneDispatchRows.inc"
#undef QM_PLAY_ROW
};

constexpr bool RowsAreOrdered()
{
    for (size_t i = 1; i < std::size(kDispatchRows); ++i)
    {
        const PlaySceneDispatchRow& a = kDispatchRows[i - 1];
        const PlaySceneDispatchRow& b = kDispatchRows[i];
        // Equal subs under one main fail as well, so a repeated pair stops the build.
        if (a.main > b.main || (a.main == b.main && a.sub >= b.sub)) return false;
    }
    return true;
}
static_assert(RowsAreOrdered(), "dispatch rows must be in (main, sub) order without repeats");

// The rows of one main command: [first, last).
struct Group
{
    uint16_t first = 0;
    uint16_t last = 0;
};

std::array<Group, 256> BuildGroups()
{
    std::array<Group, 256> groups{};
    for (size_t i = 0; i < std::size(kDispatchRows); ++i)
    {
        Group& group = groups[kDispatchRows[i].main];
        // An untouched group is {0, 0}, so equal bounds mark a main's first row; rows 5 to 7 give
        // first 5 and last 8.
        if (group.first == group.last) group.first = static_cast<uint16_t>(i);
        group.last = static_cast<uint16_t>(i + 1);
    }
    return groups;
}

} // namespace

std::span<const PlaySceneDispatchRow> GetPlaySceneDispatchRows()
{
    return kDispatchRows;
}

const PlaySceneDispatchRow* FindPlaySceneDispatchRow(uint8_t main, uint8_t sub)
{
    static const std::array<Group, 256> groups = BuildGroups();
    const Group& group = groups[main];
    const PlaySceneDispatchRow* begin = kDispatchRows + group.first;
    const PlaySceneDispatchRow* end = kDispatchRows + group.last;
    const PlaySceneDispatchRow* row =
        std::lower_bound(begin, end, sub, [](const PlaySceneDispatchRow& r, uint8_t s) { return r.sub < s; });
    // The search stops at the first sub not below the wanted one, so equality is still checked; a
    // main without rows gives an empty range and null.
    return row != end && row->sub == sub ? row : nullptr;
}


bool PlayScene::OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command)
{
    if (!AbstractScene::OnPacket(snapshot, main, command)) return false;
    XPacket* packet = snapshot.GetPacket();
    snapshot.TakePacket();
    if (!packet) return false;
    // The result is dropped, so a packet without a row still counts as taken.
    DispatchPacket(*packet);
    return true;
}

bool PlayScene::DispatchPacket(XPacket& packet)
{
    const PlaySceneDispatchRow* row = FindPlaySceneDispatchRow(packet.GetMainCmd(), packet.GetSubCmd());
    if (!row) return false;
    (this->*row->handler)(packet);
    return true;
}
