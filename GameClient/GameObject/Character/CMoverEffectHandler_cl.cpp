/*
 * Starts a character's sound events and follows them until they end. AddSound plays the event,
 * stores a private copy of the entry and marks the character's sound part running, which makes its
 * think call Update. Update moves each event with the character, asks MustStop whether the
 * animation or skill has been left, and then stops the sound or fades it out. Events that end by
 * themselves arrive through OnHandleCallback, which drops their entry. An entry can therefore
 * leave the list by either path, and its event is detached from the list before it is stopped.
 */
#include "GameClient/GameObject/Character/CMoverEffectHandler_cl.h"

#include <algorithm>
#include <strings.h>

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/IMoverSoundPlayer.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"

namespace
{
// Update takes a fadeElapsed above 0 as the sign of a running fade, so a fade has to start
// slightly above it.
constexpr float kFadeStarted = 0.01f;

bool IsNameSet(const std::string& name)
{
    return !name.empty();
}
} // namespace

CMoverEffectHandler_cl::~CMoverEffectHandler_cl()
{
    DeregisterCallbacks();
    // The list is emptied before the first Stop, so nothing reached from a Stop can change the
    // vector being walked.
    for (const std::unique_ptr<MoverSoundEntry>& entry : std::exchange(m_sounds, {}))
        if (entry->event) entry->event->Stop();
}

void CMoverEffectHandler_cl::RegisterCallbacks()
{
    VFmodManager::GlobalManager().OnEventCallback += this;
    Vision::Callbacks.OnBeforeSceneLoaded += this;
}

void CMoverEffectHandler_cl::DeregisterCallbacks()
{
    VFmodManager::GlobalManager().OnEventCallback -= this;
    Vision::Callbacks.OnBeforeSceneLoaded -= this;
}

void CMoverEffectHandler_cl::AddSound(const MoverSoundEntry& entry)
{
    if (!m_pCharacter || entry.eventName.size() <= 1) return;
    // A unique sound is refused while an entry of the same event name, compared without case, is
    // still held; the project is not compared.
    if (entry.unique != 0 &&
        std::any_of(m_sounds.begin(), m_sounds.end(), [&entry](const std::unique_ptr<MoverSoundEntry>& held)
                    { return held->event && strcasecmp(held->eventName.c_str(), entry.eventName.c_str()) == 0; }))
        return;
    hkvVec3 position = m_pCharacter->GetPosition();
    if (!entry.boneName.empty())
    {
        hkvMat3 rotation;
        m_pCharacter->GetBoneWorldSpaceTransformation2(entry.boneName.c_str(), position, rotation);
    }
    IMoverSoundPlayer* player = IMoverSoundPlayer::Get();
    VFmodEvent* event = player ? player->PlayMoverSound(entry.project.c_str(), entry.eventName.c_str(), position) : nullptr;
    if (!event) return;
    auto copy = std::make_unique<MoverSoundEntry>(entry);
    copy->event = event;
    // Only the first three names count here. Without them a skill-change sound is tied to the
    // skill current now, a leaving-fourth sound keeps its test, and other modes become untested,
    // leaving the sound to end by itself.
    const bool named = std::any_of(copy->animationNames, copy->animationNames + 3, IsNameSet);
    if (!named && copy->stopMode != MoverSoundEntry::kStopLeavingFourth)
    {
        if (copy->stopMode == MoverSoundEntry::kStopOnSkillChange)
            copy->skillIndex = static_cast<int32_t>(m_pCharacter->GetCurSkillTableIdx());
        else
            copy->stopMode = MoverSoundEntry::kUntested;
    }
    m_sounds.push_back(std::move(copy));
    m_pCharacter->MarkRunning(CharacterRunningParts::kSounds);
}

// Example with names a, b, c and fourth name d: during animation a, mode 0 keeps the sound, mode 1
// stops it, and mode 3 stops it only under the attack status. During d all three keep it.
bool CMoverEffectHandler_cl::MustStop(const MoverSoundEntry& entry, const std::string& animation) const
{
    const std::string* names = entry.animationNames;
    const bool inFirstThree = std::find(names, names + 3, animation) != names + 3;
    switch (entry.stopMode)
    {
    case MoverSoundEntry::kStopOutsideNames: return !inFirstThree && animation != names[3];
    case MoverSoundEntry::kStopInFirstNames: return inFirstThree;
    case MoverSoundEntry::kStopLeavingFourth: return animation != names[3] && m_pCharacter->IsStatus(OBJ_STATUS_ATTACK);
    case MoverSoundEntry::kStopOnSkillChange:
        return static_cast<int32_t>(m_pCharacter->GetCurSkillTableIdx()) != entry.skillIndex;
    default: return false;
    }
}

// The entry leaves the list before its event stops, so the event's end finds nothing to forget.
void CMoverEffectHandler_cl::StopAndRemove(size_t index)
{
    std::unique_ptr<MoverSoundEntry> entry = std::move(m_sounds[index]);
    m_sounds.erase(m_sounds.begin() + static_cast<std::ptrdiff_t>(index));
    if (entry->event->IsPlaying() || entry->event->IsReady())
        entry->event->Stop();
    else
        CDebugLog::GetInstance()->ShowLog(1,
                                          "<< CMoverEffectHandler_cl >> : fmod event '%s' is not playing or ready "
                                          "status",
                                          entry->eventName.c_str());
}

// While no animation plays, positions, fades and check windows stand still as well.
void CMoverEffectHandler_cl::Update(float dt)
{
    // Without a sound to follow there is nothing to do; the animation's name is read only for the sounds.
    if (!m_pCharacter || m_sounds.empty() || m_pCharacter->GetCurrentAnimKey() == VAnimationEntity_cl::kNoAnimation)
        return;
    const std::string animation = m_pCharacter->GetAnimName(m_pCharacter->GetCurrentAnimKey());
    size_t index = 0;
    while (index < m_sounds.size())
    {
        MoverSoundEntry& entry = *m_sounds[index];
        if (!entry.event)
        {
            ++index;
            continue;
        }
        entry.event->SetPosition(m_pCharacter->GetPosition());
        if (entry.fadeElapsed > 0.0f)
        {
            // A started fade runs to its end without another MustStop test, even if the character
            // returns to the animation.
            entry.fadeElapsed += dt;
            if (entry.fadeElapsed >= entry.fadeOutTime)
            {
                // Removal shifts the next entry into this index and leaves the reference dangling,
                // hence the continue without an increment.
                StopAndRemove(index);
                continue;
            }
            // The volume falls linearly: with fadeOutTime 0.5, start volume 0.8 and 0.25 s elapsed
            // it is 0.25 / 0.5 * 0.8 = 0.4.
            if (entry.event->IsPlaying())
                entry.event->SetVolume((entry.fadeOutTime - entry.fadeElapsed) / entry.fadeOutTime *
                                       entry.fadeStartVolume);
        }
        else if (entry.stopMode != MoverSoundEntry::kUntested)
        {
            if (MustStop(entry, animation))
            {
                if (entry.fadeOutTime <= 0.0f)
                {
                    StopAndRemove(index);
                    continue;
                }
                entry.fadeElapsed = kFadeStarted;
                entry.fadeStartVolume = entry.event->GetVolume();
            }
            else if (entry.checkWindow > 0.0f)
            {
                // The window shrinks only after the test has passed, so the frame that closes it
                // is still tested.
                entry.checkWindow -= dt;
                if (entry.checkWindow <= 0.0f)
                {
                    entry.checkWindow = 0.0f;
                    entry.stopMode = MoverSoundEntry::kUntested;
                }
            }
        }
        ++index;
    }
}

void CMoverEffectHandler_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    if (data->m_pSender == &Vision::Callbacks.OnBeforeSceneLoaded)
    {
        // Entries are dropped here without an explicit Stop or fade.
        m_sounds.clear();
        return;
    }
    if (data->m_pSender != &VFmodManager::GlobalManager().OnEventCallback) return;
    const auto* ended = static_cast<const VFmodManager::EventCallbackData*>(data);
    if (ended->m_iKind != VFmodManager::kCallbackStopped && ended->m_iKind != VFmodManager::kCallbackSoundEnded) return;
    // Events are matched by pointer, not by name, since several sounds may share a name.
    const auto found = std::find_if(m_sounds.begin(), m_sounds.end(), [ended](const std::unique_ptr<MoverSoundEntry>& entry)
                                    { return entry->event.GetPtr() == ended->m_pEvent; });
    if (found != m_sounds.end()) m_sounds.erase(found);
}
