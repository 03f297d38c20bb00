// Chat lines with their item links, and the command line.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"

namespace
{
// Trade chat and whispers carry at most this many characters of text.
constexpr size_t kTradeTextChars = 255;

constexpr RequestRow kChatNormal = QM_REQUEST(7, 1, CHAT_NORMAL, "eSUB_CMD_CHAT_NORMAL");
constexpr RequestRow kChatWhisper = QM_REQUEST(7, 2, CHAT_WHISPER, "eSUB_CMD_CHAT_WHISPER");
constexpr RequestRow kChatTrade = QM_REQUEST(7, 3, CHAT_TRADE, "eSUB_CMD_CHAT_TRADE");
constexpr RequestRow kChatMegaphone = QM_REQUEST(7, 6, CHAT_MEGAPHONE, "esUB_CMD_CHAT_MEGAPHONE");
constexpr RequestRow kChatGmCommand = QM_REQUEST(7, 10, CHAT_GM_COMMAND, "eSUB_CMD_CHAT_GM_COMMAND");
} // namespace

bool CQMSocket::send_eSUB_CMD_CHAT_NORMAL(const STByteWTextInfo& line, const ChatLinks& links)
{
    return Send(kChatNormal, line, Rec::List<uint8_t>(links));
}

bool CQMSocket::send_eSUB_CMD_CHAT_WHISPER(const STChatWhisperInfo& line, const ChatLinks& links)
{
    return Send(kChatWhisper, line, Rec::List<uint8_t>(links));
}

bool CQMSocket::send_eSUB_CMD_CHAT_TRADE(const std::u16string& text, const ChatLinks& links)
{
    return Send(kChatTrade, Rec::WText<kTradeTextChars>(text), Rec::List<uint8_t>(links));
}

bool CQMSocket::send_eSUB_CMD_CHAT_MEGAPHONE(const STChatMegaphoneInfo& line, const ChatLinks& links)
{
    return Send(kChatMegaphone, line, Rec::List<uint8_t>(links));
}

bool CQMSocket::send_eSUB_CMD_CHAT_GM_COMMAND(const std::u16string& commandLine)
{
    return Send(kChatGmCommand, Rec::WText<Rec::kAnyWideLength>(commandLine));
}
