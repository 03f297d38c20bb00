// The developer text overlays of the local player: its movement, animation, buffs and target from the bottom of
// the screen upward, and the server and memory figures at the top. Off in normal play.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Core/QuillmarshProfiling_cl.h"
#include "GameClient/GameObject/Monster/AiStateLabels.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/OS/WinFormat.h"

#include <string>

namespace
{
// Offsets from here on are screen pixels, with y growing downward from the top edge.
constexpr int kOverlayLeft = 50;
constexpr int kLineStep = 20;
// The server and memory lines stand closer together than the player's own lines, 15 instead of 20.
constexpr int kServerLineStep = 15;
// The movie texture line stands this far below the heap line.
constexpr int kMemoryTextureDrop = 60;
// Distance from the screen's centre back to the left edge of the server lines; text is not clipped
// to it.
constexpr int kServerOverlayWidth = 200;
constexpr int kActionDataVersion = 251;

// The text goes in as an argument of "%s" and not as the format itself, so a percent sign in it,
// say from a player's name, is printed as it stands.
void PrintLine(int x, int y, const std::string& text)
{
    Vision::Message.Print(x, y, "%s", text.c_str());
}

// Worked out anew at each call, so the lines follow a change of resolution: at 1920 wide they
// start at 960 - 200 = 760.
int ServerOverlayX()
{
    return Vision::Video::GetXRes() / 2 - kServerOverlayWidth;
}
} // namespace

// Developer overlays: text lines from the bottom of the screen upward, and the server and memory lines.
void CMyPlayer::DebugDrawMovePath()
{
    CMoverEx::DebugDrawMovePath();
    // The lowest line; each further line subtracts its step first, so at a height of 1080 this one
    // is at 1040 and the next at 1020.
    int y = Vision::Video::GetYRes() - 40;
    const hkvVec3& p = GetPosition();
    const float fallStart = m_positionWatch.GetFallStartTime();
    // A start time above zero means a fall is being timed and the seconds since then are shown;
    // otherwise the stored value itself is printed.
    const float fallTime = fallStart > 0.0f ? FrameClock::GameTime() - fallStart : fallStart;
    // Position is scaled by 0.01 here, so 1234 reads 12.34, while the player lines below print it
    // unscaled. Status and input flags are in hexadecimal.
    PrintLine(kOverlayLeft, y,
              OS::Format("ID : %d Pos : (%.2f, %.2f, %.2f) %.2f, Action : %d Defense : %d Status : %X, Flying : "
                         "%d(%d)(%.1f), Speed:%.0f AttackIdx:%d(%d) Input:%x",
                         GetObjectId(), p.x * 0.01f, p.y * 0.01f, p.z * 0.01f, GetOrientationYaw(), m_sMotion,
                         GetDefenseType(), GetStatus(), IsFlying() ? 1 : 0, IsOnGround() ? 1 : 0, fallTime,
                         GetMoveSpeed(), Cast().GetComboIndex(), ExtraInput().IsOpen() ? 1 : 0,
                         m_inputWindow.GetFlags()));
    if (const CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [id, player] : objects->GetPlayers())
        {
            y -= kLineStep;
            const hkvVec3& at = player->GetPosition();
            PrintLine(kOverlayLeft, y,
                      OS::Format("%s : (%.2f,%.2f,%.2f)", player->GetName().c_str(), at.x, at.y, at.z));
        }
    // Slots with id 0 are empty and skipped; one with id 12 and 3.5 left adds "12(3.5), ".
    std::string buffs;
    for (const tagBUFF_STATE& slot : GetBuffSlots())
        if (slot.buffId != 0) buffs += OS::Format("%d(%.1f), ", slot.buffId, slot.remainTime);
    // Without a buff no line is used up and y stays where it is.
    if (!buffs.empty())
    {
        y -= kLineStep;
        PrintLine(kOverlayLeft, y, "Buff : " + buffs);
    }
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* mover = objects && GetTargetID() != 0 ? objects->GetMoverObject(GetTargetID()) : nullptr;
    // The cast gives null for no target, for an id that is not found and for a mover that is no
    // CMoverEx; the target lines are then left out.
    const auto* target = dynamic_cast<const CMoverEx*>(mover);
    if (!target) return;
    const hkvVec3& at = target->GetPosition();
    const auto* monster = dynamic_cast<const CMonster*>(target);
    // A target that is not a monster is shown with state 0.
    const int32_t aiState = monster ? monster->GetAiState() : 0;
    // The target lines have fixed heights of 20, 40 and 60 from the top, independent of how far
    // the lines from the bottom have climbed.
    PrintLine(kOverlayLeft, 20,
              OS::Format("Target>> ID : %d AI : %s(%d) Motion : %d(%d) Hit : %d Defense : %d LookYaw : %.2f(%.2f) "
                         "MoveYaw : %.2f Speed : %.2f (%X)",
                         static_cast<int32_t>(target->GetID()), GetAiStateString(aiState), aiState, target->m_sMotion,
                         target->GetMotionClass(), target->IsHit() ? 1 : 0, target->GetDefenseType(),
                         target->GetOrientationYaw(), target->GetPitch(), target->GetOrientationYaw(),
                         target->GetMoveSpeed(), target->GetStatus()));
    PrintLine(kOverlayLeft, 40, OS::Format("Pos : (%.2f, %.2f, %.2f)", at.x * 0.01f, at.y * 0.01f, at.z * 0.01f));
    if (monster && !monster->GetAggroTable().empty())
    {
        std::string aggro = "Aggro : ";
        for (const auto& [attackerId, entry] : monster->GetAggroTable())
            aggro += OS::Format("%d = %.2f / ", static_cast<int32_t>(attackerId), entry.damage);
        PrintLine(kOverlayLeft, 60, aggro);
    }
}

void CMyPlayer::DrawServerInfoOverlay()
{
    const CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    const int x = ServerOverlayX();
    const auto latency = static_cast<int32_t>(socket.GetHeartbeatLatency());
    // The first octet is in the highest byte, so the shifts by 24, 16 and 8 print the address in
    // its usual order.
    const uint32_t address = socket.GetServerAddress();
    PrintLine(x, 10,
              OS::Format("[Server] %u.%u.%u.%u : %d  %d[ms]", address >> 24, (address >> 16) & 0xFF,
                         (address >> 8) & 0xFF, address & 0xFF, socket.GetServerPort(), latency));
    const GameTableManager* tables = GameTableManager::GetInstance();
    // Without the tables the array is value-initialised and the line shows 0.0.0.
    const std::array<int32_t, 3> version = tables ? tables->GetDataVersion() : std::array<int32_t, 3>{};
    PrintLine(x, 40,
              OS::Format("[Client] Revision : %d / Table : %d.%d.%d / Action : %d", 0, version[0], version[1],
                         version[2], kActionDataVersion));
}

void CMyPlayer::DrawMemoryOverlay()
{
    const int x = ServerOverlayX();
    const int y = m_developerDisplays.GetRevision() ? 40 + kServerLineStep : 25;
    // The call fills these three by reference; they are printed in the same order after "IOCP".
    int32_t inUse = 0, free = 0, created = 0;
    CPacketParser::GetInstance().GetSocket().GetIoContextStats(inUse, free, created);
    // The headless stand-ins keep no movie heap, movie textures, counted allocations, profiled or resource
    // memory: those figures are 0.
    PrintLine(x, y, "Heap = 0");
    PrintLine(x, y + kMemoryTextureDrop, "Texture>> Count = 0 ( D3D:0 / Class:0 ), Memory = 0.00MB\n");
    PrintLine(x, y + kMemoryTextureDrop + kServerLineStep,
              "Process Memory >> Alloc Count = 0 , Free Count = 0, Remain = 0");
    // Only the working set and the three context counts are measured at each draw; the other
    // figures in this line are constants.
    PrintLine(x, y + kMemoryTextureDrop + 2 * kServerLineStep,
              OS::Format("Process Memory = %.2fMB / Profile Memory = %.2fMB / ResMgr Memory = %.2fMB / IOCP = "
                         "%d/%d/%d (%dMB)",
                         GetWorkingSetMB(), 0.0f, 0.0f, inUse, free, created, 0));
}
