#pragma once
// Reads a message field by field the way a handler might, each field's kind chosen by the message's own next
// byte, until it runs out or a read fails: any bytes a server sends must read without harm.
#include "GameClient/Network/XPacket.h"

#include <string>

namespace Testing
{
inline void ReadFieldsAsTheirBytesSay(XPacket& packet)
{
    std::u16string wide;
    std::string narrow;
    while (packet.GetRemaining() > 0 && !packet.HasError())
    {
        switch (packet.ReadByte() % 5)
        {
        case 0: packet.ReadInt(); break;
        case 1: packet.ReadInt64(); break;
        case 2: packet.ReadWString(wide, 20); break;
        case 3: packet.ReadString(narrow, 16); break;
        default: packet.ReadFloat(); break;
        }
    }
}
} // namespace Testing
