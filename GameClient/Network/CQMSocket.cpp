#include "GameClient/Network/CQMSocket.h"

#include "GameClient/Core/QuillmarshProfiling_cl.h"
#include "GameClient/Network/CProtocolSettings.h"
#include "GameClient/Network/WipingAllocator.h"
#include "GameClient/Network/MainCommand.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Table/MD5HexString.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/Engine/VisProfiling.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/Socket.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace
{
constexpr uint8_t kSubKeepAlive = 5;
constexpr uint8_t kSubHeartbeat = 6;
constexpr uint8_t kHoldMain = 0;
constexpr uint8_t kHoldSub = 0;
constexpr size_t kLogLineSize = 512;
constexpr uint16_t kDisconnectTextId = 49613;
constexpr int32_t kDisconnectBoxId = -1;

std::unique_ptr<XPacket> NewHeldBatch()
{
    auto batch = std::make_unique<XPacket>(kHoldMain, kHoldSub);
    batch->MarkSecret();
    return batch;
}
} // namespace

struct CQMSocket::Internals
{
    struct Pending
    {
        uint32_t start = 0;    // 32-bit tick when marked
        uint32_t duration = 0; // milliseconds
    };
    // The wire images (unscrambled) of the requests held under the packet lock, back to back. A password
    // request may be among them, so every block of them is wiped before it goes back to the heap.
    using HeldImages = std::vector<uint8_t, WipingAllocator<uint8_t>>;

    std::map<std::pair<uint16_t, uint16_t>, Pending> pending;
    HeldImages held;
    std::unique_ptr<STCharInfo> ownCharacter;
};

CQMSocket::CQMSocket() : m_internals(std::make_unique<Internals>())
{
}

CQMSocket::~CQMSocket()
{
    // Workers call back into this class; they stop before it goes away.
    Shutdown(0);
}

bool CQMSocket::HasHeldRequests() const
{
    return !m_internals->held.empty();
}

void CQMSocket::ClearAllPendingReplies()
{
    m_internals->pending.clear();
}

const STCharInfo* CQMSocket::GetOwnCharacter() const
{
    return m_internals->ownCharacter.get();
}

void CQMSocket::KeepOwnCharacter(const STCharInfo& character)
{
    m_internals->ownCharacter = std::make_unique<STCharInfo>(character);
}

void CQMSocket::WriteLog(const std::string& line)
{
    CDebugLog::GetInstance()->ShowLog(1, "%s", line.substr(0, kLogLineSize - 1).c_str());
}

bool CQMSocket::Send(XPacket& packet)
{
    if (m_packetLock != 0 && packet.GetMainCmd() != eMAIN_CMD_SYSTEM)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Packet Locked>> %x / %x : %d", packet.GetMainCmd(), packet.GetSubCmd(),
                                          static_cast<int32_t>(packet.GetPayloadLength()));
        Hold(packet);
        return false;
    }
    packet.SetHeaderByte4(1);
    return XIOCPClient::Send(packet);
}

void CQMSocket::Hold(XPacket& packet)
{
    // Each held request keeps its whole unscrambled wire image, so that it reaches the server as it was built.
    packet.SetHeaderByte4(1);
    Internals::HeldImages& held = m_internals->held;
    const size_t start = held.size();
    held.resize(start + XPacket::kHeaderSize + packet.GetPayloadLength());
    uint16_t length = 0;
    if (!packet.Encode(held.data() + start, held.size() - start, length))
    {
        held.resize(start);
        CDebugLog::GetInstance()->ShowLog(0, "CQMSocket::Hold>> Request too long (%x / %x)", packet.GetMainCmd(),
                                          packet.GetSubCmd());
    }
}

void CQMSocket::SetPacketLock(int32_t on)
{
    m_packetLock = on;
    if (on == 0 && !m_internals->held.empty())
        SendHeld();
}

void CQMSocket::SendHeld()
{
    // The held requests go out as messages of main 0, sub 0 whose payload is the requests' wire images back
    // to back; a batch is closed when the next image would not fit, and an image too long for any batch goes
    // out on its own. Any of them may carry a secret: every copy is sent as one, and wiped once handed over.
    const Internals::HeldImages held = std::move(m_internals->held);
    m_internals->held.clear();
    auto batch = NewHeldBatch();
    size_t offset = 0;
    while (offset < held.size())
    {
        const uint8_t* image = held.data() + offset;
        const uint16_t length = XPacket::WireLengthAt(image);
        if (size_t{2} + length > XPacket::kMaxEncodedPayload)
        {
            auto alone = std::make_unique<XPacket>();
            alone->InitFromReceived(image, image + XPacket::kHeaderSize, length - XPacket::kHeaderSize);
            auto copy = std::make_unique<XPacket>(alone->GetMainCmd(), alone->GetSubCmd());
            copy->MarkSecret();
            copy->WriteBytes(image + XPacket::kHeaderSize + 2, length - XPacket::kHeaderSize - 2);
            Send(*copy);
            copy->Wipe();
        }
        else
        {
            if (batch->GetPayloadLength() + length > XPacket::kMaxEncodedPayload)
            {
                Send(*batch);
                batch->Wipe();
                batch = NewHeldBatch();
            }
            batch->WriteBytes(image, length);
        }
        offset += length;
    }
    if (batch->GetPayloadLength() > 2)
        Send(*batch);
    batch->Wipe();
}

void CQMSocket::ConnectGame(const char* host, uint16_t port, int32_t channel, int32_t purpose, bool flag)
{
    m_connectPurpose = purpose;
    m_connectFlag = flag;
    m_channel = channel;
    CDebugLog::GetInstance()->ShowLog(1, "ConnectGame>> %s %d", host ? host : "", port);
    RequestReconnect(host, port);
}

bool CQMSocket::ConnectLogin(const char* host, uint16_t port)
{
    m_connectPurpose = kPurposeNone;
    m_enterGameServer = 0;
    return Connect(host, port);
}

void CQMSocket::OnConnectFail()
{
    std::fprintf(stderr, "QMClient: no server answers at %s:%u (connect Error): the client waits on its screen\n",
                 OS::FormatIPv4(GetServerAddress()).c_str(), GetServerPort());
}

void CQMSocket::OnConnect()
{
    XIOCPClient::OnConnect();
    switch (m_connectPurpose)
    {
    case kPurposeServerList:
        send_eSUB_CMD_SERVER_LIST_REQ();
        break;
    case kPurposeEnterServer:
        send_eSUB_CMD_ENTER_SERVER_REQ(m_accountKey, static_cast<int16_t>(m_serverNumber));
        break;
    case kPurposeEnterGameServer:
        m_enterGameServer = 1;
        send_eSUB_CMD_ENTER_GAMESERVER_REQ(1);
        break;
    default:
        if (m_connectPurpose > kPurposeEnterGameServer && m_connectPurpose <= kPurposeLastReentry)
        {
            m_enterGameServer = 0;
            send_eSUB_CMD_ENTER_GAMESERVER_REQ(0);
        }
        break;
    }
}

void CQMSocket::OnDisConnect()
{
    MessageBoxDialog_cl* box = UIManager::GetInstance().GetMessageBox();
    if (!box)
    {
        // Nobody can be asked: the log tells the player, and the client ends as the box's OK would end it.
        CDebugLog::GetInstance()->ShowLog(0, "CQMSocket::OnDisConnect>> No message box for text ID(%u)",
                                          kDisconnectTextId);
        OnDisConnectQuit(0);
        return;
    }
    MessageBoxRequest request;
    request.title = u"Error";
    request.text = GetUIString(kDisconnectTextId);
    request.boxId = kDisconnectBoxId;
    request.callback = [this](int32_t button) { return OnDisConnectQuit(button); };
    request.button1 = u"OK";
    box->OpenMessageBox(std::move(request));
}

bool CQMSocket::OnDisConnectQuit(int32_t button)
{
    if (button == 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CQMSocket::OnDisConnect() -> g_spApp->Quit()");
        if (VisionApp_cl* application = Vision::GetApplication()) application->Quit();
        return true;
    }
    return button == 1;
}

bool CQMSocket::OnPacket(XPacket& packet)
{
    const uint8_t main = packet.GetMainCmd();
    const uint8_t sub = packet.GetSubCmd();
    const VProfilingRun profiling = VisProfiling_cl::StartElementProfiling(ProfilingId::PacketParseElement(main));
    if (RemoteSnapshot::GetInstance().Offer(packet, main, sub))
        CDebugLog::GetInstance()->ShowLog(0, "CQMSocket::OnPacket>> Malformed message (%d / %d)", main, sub);
    VisProfiling_cl::StopElementProfiling(profiling);
    return true;
}

void CQMSocket::SetPendingReply(uint16_t main, uint16_t sub, uint32_t seconds)
{
    m_internals->pending[{main, sub}] = Internals::Pending{OS::GetTickCount(), seconds * 1000};
}

bool CQMSocket::IsReplyPending(uint16_t main, uint16_t sub)
{
    auto& pending = m_internals->pending;
    const auto found = pending.find({main, sub});
    if (found == pending.end())
        return false;
    // Elapsed time, not a deadline, so that the 32-bit tick wrap cannot end or extend the wait.
    if (OS::TicksElapsed(found->second.start, OS::GetTickCount()) < found->second.duration)
        return true;
    pending.erase(found);
    return false;
}

void CQMSocket::ClearPendingReply(uint16_t main, uint16_t sub)
{
    m_internals->pending.erase({main, sub});
}

void CQMSocket::SendKeepAliveReply(int32_t number)
{
    const std::string digest = MD5HexString(CProtocolSettings::GetInstance().BuildKeepAliveText(number));
    XPacket packet(eMAIN_CMD_SYSTEM, kSubKeepAlive);
    packet.WriteInt64(OS::GetTickCount64());
    packet.WriteInt(static_cast<uint32_t>(number));
    packet.WriteString(digest);
    Send(packet);
}

void CQMSocket::SendHeartbeat()
{
    const uint64_t now = OS::GetTickCount64();
    if (now - m_lastHeartbeat <= kHeartbeatIntervalMs)
        return;
    m_lastHeartbeat = now;
    XPacket packet(eMAIN_CMD_SYSTEM, kSubHeartbeat);
    packet.WriteInt64(now);
    Send(packet);
}

void CQMSocket::OnHeartbeatEcho(uint64_t echoedTick)
{
    const uint64_t now = OS::GetTickCount64();
    m_heartbeatLatency = now > echoedTick ? static_cast<int64_t>(now - echoedTick) : 0;
}
