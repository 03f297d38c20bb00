#pragma once
// The console action "changemap [<mapid> <roomid>]" of the program's engine module. It reads a map id and a room
// id; a map change typed at the console does nothing more for now. Without an argument it warns with its usage
// and fails.
#include <cstdint>
#include <memory>

#include "Platform/Engine/VAction.h"

class ChangemapCommand : public VAction
{
public:
    static constexpr const char* kName = "changemap";
    static constexpr const char* kHelp = "[<mapid> <roomid>]";

    static std::unique_ptr<VAction> Create();

    bool Do(const VArgList& arguments) override;
    int32_t GetMapId() const { return m_mapId; }
    int32_t GetRoomId() const { return m_roomId; }

private:
    int32_t m_mapId = 0;
    int32_t m_roomId = 0;
};
