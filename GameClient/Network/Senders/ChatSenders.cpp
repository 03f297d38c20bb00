// Chat lines with their item links, and the command line.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"

namespace
{
// Trade chat and whispers carry at most this many characters of text.
constexpr size_t kTradeTextChars = 255;

constexpr RequestRow kChatMegaphone = QM_REQUEST(7, 6, CHAT_MEGAPHONE, "esUB_CMD_CHAT_MEGAPHONE");
} // namespace

bool CQMSocket::send_eSUB_CMD_CHAT_MEGAPHONE(const STChatMegaphoneInfo& line, const ChatLinks& links)
{
    return Send(kChatMegaphone, line, Rec::List<uint8_t>(links));
}

#include "GameClient/Network/Senders/ChatSenders.inc"
