#include "Platform/GamePlugin/VAnimationEntity_cl.h"

#include <algorithm>

VAnimationEntity_cl::Slot VAnimationEntity_cl::MakeSlot(int16_t motion, int32_t variant, int32_t stance)
{
    return (static_cast<Slot>(static_cast<uint16_t>(motion)) << 33) | (static_cast<Slot>(static_cast<uint32_t>(variant)) << 1) |
           (stance != 0 ? 1u : 0u);
}

size_t VAnimationEntity_cl::AnimSlotPlace(Slot slot) const
{
    const auto place = std::lower_bound(m_slots.begin(), m_slots.end(), slot,
                                        [](const std::pair<Slot, int32_t>& entry, Slot key) { return entry.first < key; });
    return static_cast<size_t>(place - m_slots.begin());
}

const int32_t* VAnimationEntity_cl::FindAnimSlot(Slot slot) const
{
    const size_t place = AnimSlotPlace(slot);
    return place < m_slots.size() && m_slots[place].first == slot ? &m_slots[place].second : nullptr;
}

bool VAnimationEntity_cl::HasModelAnimation(std::string_view name) const
{
    if (std::find(m_missingNames.begin(), m_missingNames.end(), name) != m_missingNames.end()) return false;
    return m_modelAnimations.empty() ||
           std::find(m_modelAnimations.begin(), m_modelAnimations.end(), name) != m_modelAnimations.end();
}

int32_t VAnimationEntity_cl::RegisterAnimInfo(int16_t motion, int32_t variant, std::string_view name, int32_t stance)
{
    ++m_registrations;
    if (!HasModelAnimation(name)) return kNoAnimation;
    int32_t key = GetAnimIndex(name);
    if (key == kNoAnimation)
    {
        key = static_cast<int32_t>(m_animations.size());
        m_animations.push_back({std::string(name), motion});
    }
    const Slot slot = MakeSlot(motion, variant, stance);
    const size_t place = AnimSlotPlace(slot);
    if (place < m_slots.size() && m_slots[place].first == slot)
        m_slots[place].second = key;
    else
        m_slots.insert(m_slots.begin() + static_cast<std::ptrdiff_t>(place), {slot, key});
    return key;
}

int32_t VAnimationEntity_cl::GetAnimIndex(std::string_view name) const
{
    const auto found = std::find_if(m_animations.begin(), m_animations.end(),
                                    [&](const Animation& animation) { return animation.name == name; });
    return found == m_animations.end() ? kNoAnimation : static_cast<int32_t>(found - m_animations.begin());
}

int32_t VAnimationEntity_cl::GetAnimIndex(int16_t motion, int32_t variant, int32_t stance) const
{
    const int32_t asked = stance != 0 ? 1 : 0;
    if (const int32_t* found = FindAnimSlot(MakeSlot(motion, variant, asked))) return *found;
    const int32_t* other = FindAnimSlot(MakeSlot(motion, variant, 1 - asked));
    return other ? *other : kNoAnimation;
}

int16_t VAnimationEntity_cl::AnimKeyToMotion(int32_t key) const
{
    const std::string* name = GetAnimSeq(key);
    return name ? m_animations[static_cast<size_t>(key)].motion : static_cast<int16_t>(-1);
}

const std::string* VAnimationEntity_cl::GetAnimSeq(int32_t key) const
{
    if (key < 0 || static_cast<size_t>(key) >= m_animations.size()) return nullptr;
    return &m_animations[static_cast<size_t>(key)].name;
}

std::string VAnimationEntity_cl::GetAnimName(int32_t key) const
{
    const std::string* name = GetAnimSeq(key);
    return name ? *name : std::string();
}

void VAnimationEntity_cl::ClearAnimInfo()
{
    m_animations.clear();
    m_slots.clear();
    m_registrations = 0;
}

void VAnimationEntity_cl::SetAnimSequence(const std::string& name, float length, bool looping)
{
    m_sequences[name] = Sequence{length, looping};
}

float VAnimationEntity_cl::GetAnimLength(int32_t key) const
{
    const std::string* name = GetAnimSeq(key);
    if (!name) return 0.0f;
    const auto found = m_sequences.find(*name);
    return found == m_sequences.end() ? Sequence{}.length : found->second.length;
}

bool VAnimationEntity_cl::IsAnimLooping(int32_t key) const
{
    const std::string* name = GetAnimSeq(key);
    if (!name) return false;
    const auto found = m_sequences.find(*name);
    return found != m_sequences.end() && found->second.looping;
}

std::string VAnimationEntity_cl::GetUpperMotionName(const std::string& name, uint8_t moveDirType,
                                                    uint8_t& variant) const
{
    static constexpr const char* kDirections[] = {"F", "L", "R", "B"};
    const std::string upper = name + "_Upper" + kDirections[moveDirType < 4 ? moveDirType : 0];
    variant = GetAnimIndex(upper) != kNoAnimation ? 1 : 0;
    return variant ? upper : name;
}
