#pragma once
// A character's sounds, of its skills and its voices: each plays as a 3D event at the character or at one of its
// bones, and stops, at once or fading, when the character leaves the animation or skill it belongs to. Sounds that
// the sound system ends by itself are forgotten, and a scene load forgets them all. A character has its handler from
// its entry into the game until it is destroyed, and none before or after.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"

class CMoverEx;
class VFmodEvent;

struct MoverSoundEntry
{
    // When the sound stops: 0 the animation is none of the four names, 1 it is one of the first three, 2 never by
    // test, 3 it is not the fourth name while the character has status flag 1, 4 never (FMOD ends it), 5 the
    // character's skill changed. Any other value behaves like 2.
    static constexpr int32_t kStopOutsideNames = 0;
    static constexpr int32_t kStopInFirstNames = 1;
    static constexpr int32_t kStopNever = 2;
    static constexpr int32_t kStopLeavingFourth = 3;
    static constexpr int32_t kUntested = 4;
    static constexpr int32_t kStopOnSkillChange = 5;

    std::string project;
    std::string eventName;
    // Empty: the character's position.
    std::string boneName;
    std::string animationNames[4];
    int32_t skillIndex = 0;
    int32_t stopMode = kStopOutsideNames;
    uint32_t unique = 0;
    // Seconds; 0 stops at once.
    float fadeOutTime = 0.0f;
    // Seconds of testing left; at 0 the sound becomes untested. 0 tests for the whole life of the sound.
    float checkWindow = 0.0f;
    float fadeElapsed = 0.0f;
    float fadeStartVolume = 0.0f;
    VSmartPtr<VFmodEvent> event;
};

class CMoverEffectHandler_cl : public IVisCallbackHandler_cl
{
public:
    explicit CMoverEffectHandler_cl(CMoverEx* character) : m_pCharacter(character) {}
    ~CMoverEffectHandler_cl() override;

    // The sound plug-in's event callback and the engine's before-scene-loaded callback.
    void RegisterCallbacks();
    void DeregisterCallbacks();

    void AddSound(const MoverSoundEntry& entry);
    void Update(float dt);
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    const std::vector<std::unique_ptr<MoverSoundEntry>>& GetSounds() const { return m_sounds; }

private:
    bool MustStop(const MoverSoundEntry& entry, const std::string& animation) const;
    void StopAndRemove(size_t index);

    CMoverEx* m_pCharacter;
    std::vector<std::unique_ptr<MoverSoundEntry>> m_sounds;
};
