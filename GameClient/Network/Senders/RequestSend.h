#pragma once
// The one send path of every request: the guards of its row, the refusal of a text too long for its field,
// the packet built from the fields in wire order, the hand-over to CQMSocket::Send, the pending mark, and the
// log lines. Included by the sender sources only.
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/RecordIOImpl.h"
#include "GameClient/Network/Senders/RequestRow.h"
#include "GameClient/Network/XPacket.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <array>
#include <cstddef>
#include <tuple>

// The length of a character name field, which a new name or another player's name fills.
constexpr size_t kCharacterNameChars = 21;

// A point as the requests carry it.
inline std::array<float, 3> ToWire(const hkvVec3& v)
{
    return {v.x, v.y, v.z};
}

// Whether a request's field values are logged: never for a row that logs nothing or carries a secret, and only
// while their level is on, so that no request formats a line that nobody keeps.
bool LogsRequestFields(const RequestRow& row);

// The arguments of a row's printf-style log text.
template <class... A>
constexpr std::tuple<A...> LogArgs(A... args)
{
    return {args...};
}

template <class LogArguments, class... Fields>
bool CQMSocket::SendLogged(const RequestRow& row, const LogArguments& logArgs, const Fields&... fields)
{
    if (!MayRequest(row))
        return false;
    if (!Rec::FieldsFit(fields...))
        return RefuseText(row);
    const auto log = [&] {
        if (!row.Has(Request::kNoLog))
            std::apply([&](auto... args) { CDebugLog::GetInstance()->ShowLog(row.level, row.LogText(), args...); },
                       logArgs);
    };
    if (row.Has(Request::kLogsFirst))
        log();
    XPacket packet(row.main, row.sub);
    Rec::Detail::Writer writer(packet);
    writer(fields...);
    if (LogsRequestFields(row))
        LogRequestFields(row, Rec::DescribeFields(fields...));
    HandOver(row, packet);
    if (!row.Has(Request::kLogsFirst))
        log();
    return true;
}

template <class... Fields>
bool CQMSocket::Send(const RequestRow& row, const Fields&... fields)
{
    return SendLogged(row, std::tuple<>{}, fields...);
}

// The rows of a family's list as the definitions of their senders (RequestRow.h). The flags are Request::Flag
// names without their namespace.
#define QM_ROW_SENDER(name, main, sub, flags, level, log, params, ...)                                          \
    bool CQMSocket::name params                                                                                \
    {                                                                                                          \
        static constexpr RequestRow kRow{main, sub, #name, log, level, [] {                                    \
                                             using namespace Request;                                          \
                                             return static_cast<uint8_t>(flags);                               \
                                         }()};                                                                 \
        return Send(kRow __VA_OPT__(, ) __VA_ARGS__);                                                          \
    }
#define QM_NAMED_SENDER(name, main, sub, flags, params, ...)                                                     \
    QM_ROW_SENDER(name, main, sub, flags, 2, nullptr, params __VA_OPT__(, ) __VA_ARGS__)
#define QM_SENDER(command, main, sub, params, ...)                                                               \
    QM_NAMED_SENDER(send_eSUB_CMD_##command, main, sub, 0, params __VA_OPT__(, ) __VA_ARGS__)
#define QM_FLAGGED_SENDER(command, main, sub, flags, params, ...)                                                \
    QM_NAMED_SENDER(send_eSUB_CMD_##command, main, sub, flags, params __VA_OPT__(, ) __VA_ARGS__)
#define QM_LOGGED_SENDER(command, main, sub, flags, level, log, params, ...)                                    \
    QM_ROW_SENDER(send_eSUB_CMD_##command, main, sub, flags, level, log, params __VA_OPT__(, ) __VA_ARGS__)
#define QM_OWN_SENDER(...)
