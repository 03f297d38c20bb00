// The seat, the equipment taken off and the waiting loop sound of a player's use of furniture.
#include "GameClient/GameObject/Player/PlayerFurnitureUse.h"

#include "Platform/OS/WinFormat.h"

namespace
{
constexpr const char* kRootBone = "PC_A_Root_Bone";
} // namespace

std::string PlayerFurnitureUse::BoneName(const std::string& prefix, const std::string& suffix, uint8_t seat)
{
    if (prefix.empty()) return kRootBone;
    // With prefix "A" and suffix "B", seat 3 gives "A_B03" and seat 0 gives "A_B".
    return seat > 0 ? OS::Format("%s_%s%02d", prefix.c_str(), suffix.c_str(), static_cast<int32_t>(seat))
                    : OS::Format("%s_%s", prefix.c_str(), suffix.c_str());
}

void PlayerFurnitureUse::Sit(uint64_t roomItemId, uint8_t seat, const std::string& bone)
{
    m_roomItemId = roomItemId;
    m_seat = seat;
    m_bone = bone;
}

// The undressed items are kept, since they still have to be put on again after the player is up.
void PlayerFurnitureUse::GetUp()
{
    m_roomItemId = kNoRoomItem;
    m_seat = kNoSeat;
    m_bone.clear();
    m_loopSoundDelay = 0.0f;
}

void PlayerFurnitureUse::SetLoopSound(const std::string& name, const hkvVec3& position, bool wait)
{
    m_loopSoundName = name;
    m_loopSoundPosition = position;
    m_loopSoundDelay = wait ? kLoopSoundDelay : 0.0f;
}

// Returns true once per wait. From 0.1 with steps of 0.06 the first call leaves 0.04 and returns
// false, the second passes zero and returns true, and later calls return false at the first check.
bool PlayerFurnitureUse::RunLoopSoundWait(float dt)
{
    if (m_loopSoundDelay <= 0.0f) return false;
    m_loopSoundDelay -= dt;
    if (m_loopSoundDelay > 0.0f) return false;
    m_loopSoundDelay = 0.0f;
    return true;
}
