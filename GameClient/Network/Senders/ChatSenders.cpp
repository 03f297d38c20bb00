// Chat lines with their item links, and the command line.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"

namespace
{
// Trade chat and whispers carry at most this many characters of text.
constexpr size_t kTradeTextChars = 255;
} // namespace

#include "GameClient/Network/Senders/ChatSenders.inc"
