#include "GameClient/GameObject/TransportAction.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace
{
// A line id as typed; false for anything but a whole number that fits the table's 16-bit key.
bool ParseLine(const std::string& text, uint16_t& line)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > std::numeric_limits<uint16_t>::max()) return false;
    line = static_cast<uint16_t>(value);
    return true;
}

void PrintRide(const CMyPlayer& me)
{
    const hkvVec3& position = me.GetPosition();
    CDebugLog::GetInstance()->ShowLog(0, "Transport>> on(%d) wait(%.1f) pos(%.0f, %.0f, %.0f) hidden(%d) collision(%d)",
                                      me.IsOnTransport() ? 1 : 0, me.GetTransportPauseTime(), position.x, position.y,
                                      position.z, me.IsStatus(OBJ_STATUS_INVISIBLE) ? 1 : 0,
                                      me.IsCollisionEnabled() ? 1 : 0);
}
} // namespace

bool TransportAction::Do(const VArgList& args)
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Transport>> no local player");
        return true;
    }
    const std::string command = args.GetText(0);
    uint16_t line = 0;
    if (command == "take" && ParseLine(args.GetText(1), line))
        me->TakeTransport(line, std::strtof(args.GetText(2).c_str(), nullptr));
    else if (command == "off")
        me->GetOffTransport();
    else if (!command.empty())
        CDebugLog::GetInstance()->ShowLog(0, "Transport>> usage: Transport [take <line> [seconds] | off]");
    PrintRide(*me);
    return true;
}
