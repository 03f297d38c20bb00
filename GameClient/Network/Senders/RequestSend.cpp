/*
 * Holds the parts of the send path that do not depend on the field types, so the templates in the
 * header stay thin. SendLogged asks MayRequest first and ends with HandOver.
 */
#include "GameClient/Network/Senders/RequestSend.h"

#include <openssl/crypto.h>

namespace
{
// The field values go to the verbose level only: they help tracing a session, not reading the usual log.
constexpr int32_t kFieldLogLevel = 3;
} // namespace

bool CQMSocket::MayRequest(const RequestRow& row)
{
    return !row.Has(Request::kPendingGuard) || !IsReplyPending(row.main, row.sub);
}

void CQMSocket::HandOver(const RequestRow& row, XPacket& packet)
{
    if (row.Has(Request::kSecret))
        packet.MarkSecret();
    // The packet is marked secret before this call and wiped after it, since sending still needs
    // its bytes.
    Send(packet);
    if (row.Has(Request::kPendingGuard) || row.Has(Request::kMarksPending))
        SetPendingReply(row.main, row.sub, kPendingReplySeconds);
    if (row.Has(Request::kSecret))
        packet.Wipe();
}

bool CQMSocket::RefuseText(const RequestRow& row)
{
    CDebugLog::GetInstance()->ShowLog(0, "%s>> Text too long (%x / %x)", row.name, row.main, row.sub);
    return false;
}

bool LogsRequestFields(const RequestRow& row)
{
    return !row.Has(Request::kNoLog) && !row.Has(Request::kSecret) &&
           CDebugLog::GetInstance()->GetNormalLogLv() >= kFieldLogLevel;
}

void CQMSocket::LogRequestFields(const RequestRow& row, const std::string& fields)
{
    CDebugLog::GetInstance()->ShowLog(kFieldLogLevel, "%s %s", row.name, fields.c_str());
}

void WipeSecret(void* data, size_t size)
{
    // Unlike a plain memset, OPENSSL_cleanse is not optimised away when the memory is not read
    // again.
    OPENSSL_cleanse(data, size);
}

bool IsFlagSet(uint8_t value, uint8_t mask)
{
    // Value 5 has mask 4 set but not mask 6, as 5 & 6 gives 4. A mask of 0 passes for every value.
    return (value & mask) == mask;
}
