#pragma once
// What the game scenes' plug-in listeners work on in the running program: the sound system and the sound
// plug-in, the option model's music volume, the logic camera, the in-game panel, the local player, the object
// manager's monsters, NPCs and other players, the configuration's busy cell and the event directing.
#include "GameClient/System/IGamePlugInListenerHost.h"

class GamePlugInListenerHost : public IGamePlugInListenerHost
{
public:
    static GamePlugInListenerHost& GetInstance();

    bool PlayVoiceAt(const std::string& project, const std::string& event, const hkvVec3& position) override;
    bool PlayEventAt(const std::string& project, const std::string& event, const hkvVec3& position) override;
    void SetDirectingSoundEvent(VTypedObject* component, const std::string& event) override;
    void StopEvent(const std::string& event) override;
    float GetBGSoundVolume() const override;
    void ChangeBGM(const std::string& event, float volume) override;

    bool HasLogicCamera() const override;
    void PlaceCamera(const hkvVec3& eye, const hkvVec3& target) override;
    void SetCameraInputEnabled(bool enabled) override;

    bool HasInGamePanel() const override;
    void SetInGamePanelVisible(bool visible) override;

    bool HasMyPlayer() const override;
    void StopMyPlayer() override;
    void SetMyPlayerInputEnabled(bool enabled) override;
    void SetMyPlayerVisible(bool visible) override;
    void AddAlphaObject(int32_t objectId) override;
    bool IsEntity(const VTypedObject* object) const override;
    void RemoveAlphaObject(VTypedObject* entity) override;

    bool HasPhysicsModule() const override;
    void SetPhysicsPanelFlag(bool set) override;

    void SetMonstersVisible(bool visible) override;
    void HideNpcs() override;
    void RefreshNpcQuestIcons() override;
    void SetOtherPlayersVisible(bool visible) override;
    void UpdateWeaponVisibility(VTypedObject* character) override;

    void SetBusyCell(int32_t value) override;
    void MarkDirectionActive(int32_t value) override;
    void StopDirection(int32_t kind) override;
};
