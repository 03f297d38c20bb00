#pragma once
// The plug-in's animation table of a character: animations registered under (motion type, variant, stance)
// by name. Every distinct name gets one animation key; a look-up answers the key, -1 when nothing is
// registered. A motion without an animation in the stance asked for takes the one of the other stance.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class VAnimationEntity_cl
{
public:
    static constexpr int32_t kNoAnimation = -1;

    virtual ~VAnimationEntity_cl() = default;

    // Stance 0 is the normal stance, 1 the battle stance. Answers the name's key; registering a (motion,
    // variant, stance) again replaces its name. A name the model does not have registers nothing and answers
    // -1; every call counts as a registration.
    int32_t RegisterAnimInfo(int16_t motion, int32_t variant, std::string_view name, int32_t stance);
    // The animations the model holds; until they are given, the model has every name asked for.
    void SetModelAnimations(std::vector<std::string> names) { m_modelAnimations = std::move(names); }
    bool HasModelAnimation(std::string_view name) const;
    const std::vector<std::string>& GetModelAnimations() const { return m_modelAnimations; }
    int32_t GetAnimIndex(std::string_view name) const;
    int32_t GetAnimIndex(int16_t motion, int32_t variant, int32_t stance) const;
    // The motion the key was first registered for; -1 for an unknown key.
    int16_t AnimKeyToMotion(int32_t key) const;
    // The animation name of a key; null for an unknown key.
    const std::string* GetAnimSeq(int32_t key) const;
    // The animation name of a key; empty for an unknown key.
    std::string GetAnimName(int32_t key) const;
    void ClearAnimInfo();
    // The upper-body animation of an action for a move direction: "<name>_Upper<F|L|R|B>" when the table has it,
    // else the action itself; the second byte tells which (1 for a variant).
    std::string GetUpperMotionName(const std::string& name, uint8_t moveDirType, uint8_t& variant) const;
    // The sequence of a named animation: its length in seconds (1 until set) and whether it loops (not until
    // set). Set for a name not registered yet, it holds once the name is registered.
    void SetAnimSequence(const std::string& name, float length, bool looping);
    float GetAnimLength(int32_t key) const;
    bool IsAnimLooping(int32_t key) const;
    // The names the character's animation set lacks, however the model's list reads; none by default.
    void SetMissingAnimationNames(std::vector<std::string> names) { m_missingNames = std::move(names); }
    // How many registrations were made (a name registered again counts again).
    int32_t GetRegistrationCount() const { return m_registrations; }

private:
    // (motion, variant, stance) in one number, so that the slots are one sorted block: a character registers
    // about a hundred of them as it is made.
    using Slot = uint64_t;
    static Slot MakeSlot(int16_t motion, int32_t variant, int32_t stance);
    // Where the slot is or would go in the sorted block.
    size_t AnimSlotPlace(Slot slot) const;
    const int32_t* FindAnimSlot(Slot slot) const;
    struct Animation
    {
        std::string name;
        int16_t motion;
    };

    struct Sequence
    {
        float length = 1.0f;
        bool looping = false;
    };

    std::vector<Animation> m_animations;
    std::vector<std::pair<Slot, int32_t>> m_slots;
    std::map<std::string, Sequence> m_sequences;
    int32_t m_registrations = 0;
    std::vector<std::string> m_modelAnimations;
    std::vector<std::string> m_missingNames;
};
