#pragma once
// What the game plug-in's requests act on: the sound system, the logic camera, the in-game panel, the local
// player, the physics module, the object manager's characters, the event directing and the configuration's
// busy cell. Each answers through its start-up adapter.
#include <cstdint>
#include <string>

class hkvVec3;
class VTypedObject;

class IGamePlugInListenerHost
{
public:
    virtual ~IGamePlugInListenerHost() = default;

    // Sound; the play calls return whether an event was started. Volume -1 is the category's own.
    virtual bool PlayVoiceAt(const std::string& project, const std::string& event, const hkvVec3& position) = 0;
    virtual bool PlayEventAt(const std::string& project, const std::string& event, const hkvVec3& position) = 0;
    virtual void SetDirectingSoundEvent(VTypedObject* component, const std::string& event) = 0;
    virtual void StopEvent(const std::string& event) = 0;
    virtual float GetBGSoundVolume() const = 0;
    virtual void ChangeBGM(const std::string& event, float volume) = 0;

    virtual bool HasLogicCamera() const = 0;
    virtual void PlaceCamera(const hkvVec3& eye, const hkvVec3& target) = 0;
    virtual void SetCameraInputEnabled(bool enabled) = 0;

    virtual bool HasInGamePanel() const = 0;
    // The panel and its head-up display's cross-hair together.
    virtual void SetInGamePanelVisible(bool visible) = 0;

    virtual bool HasMyPlayer() const = 0;
    virtual void StopMyPlayer() = 0;
    virtual void SetMyPlayerInputEnabled(bool enabled) = 0;
    virtual void SetMyPlayerVisible(bool visible) = 0;
    virtual void AddAlphaObject(int32_t objectId) = 0;
    virtual bool IsEntity(const VTypedObject* object) const = 0;
    virtual void RemoveAlphaObject(VTypedObject* entity) = 0;

    virtual bool HasPhysicsModule() const = 0;
    // The physics module's flag that the out-game panels set while they are open.
    virtual void SetPhysicsPanelFlag(bool set) = 0;

    virtual void SetMonstersVisible(bool visible) = 0;
    // Every NPC: marker hidden and a fade from 1 to 0 over 0.5 s.
    virtual void HideNpcs() = 0;
    virtual void RefreshNpcQuestIcons() = 0;
    virtual void SetOtherPlayersVisible(bool visible) = 0;
    virtual void UpdateWeaponVisibility(VTypedObject* character) = 0;

    virtual void SetBusyCell(int32_t value) = 0;
    virtual void MarkDirectionActive(int32_t value) = 0;
    virtual void StopDirection(int32_t kind) = 0;
};
