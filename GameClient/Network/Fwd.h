#pragma once
// Forward declarations of the network folder, for headers that only pass these types around.
#include <cstdint>

class XPacket;
struct XPacketHeader;
class CScrambleKeyTable;
enum eMAIN_CMD : uint8_t;
