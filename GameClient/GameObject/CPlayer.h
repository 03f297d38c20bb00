#pragma once
// A player character as far as it is built yet: a mover entity (id, name, place and heading) with what the
// out-game previews dress, turn and pose kept as plain state (class, equipment slots and base parts,
// customisation, pose and motion, think frames, attached effects) that the rest of the program reads back.
// Models, animation and rendering come with the player subsystem; their calls here only record what was asked.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameClient/GameObject/CMoverEx.h"

struct STCharInfo;

class CPlayer : public CMoverEx
{
    V_DECLARE_DYNCREATE(CPlayer)

public:
    static constexpr int32_t kLobbyPoseMotion = 42;
    static constexpr int32_t kMotionStand = 1;
    static constexpr uint32_t kPreviewStateFlag = 0x08;
    enum CustomizeKind : int32_t
    {
        kCustomizeHairStyle = 0,
        kCustomizeHairColour = 1,
        kCustomizeEyes = 2,
        kCustomizeSkin = 3
    };
    // Base part slot of the hair.
    static constexpr int32_t kHairSlot = 12;
    static constexpr int32_t kWeaponSlot = 0;
    static constexpr int32_t kSecondWeaponSlot = 1;

    CPlayer();
    // The identity of a new player: object id, display name, class.
    void InitPlayer(uint32_t objectId, const std::u16string& name, uint8_t classId);

    uint8_t GetClassId() const { return m_classId; }
    void SetClassId(uint8_t classId) { m_classId = classId; }
    std::u16string GetNameW() const;


    // ---- cut-scene double: a plain entity the cut-scenes place and turn instead of the character ----
    // Creates the double on first use and shows it.
    void ShowCutsceneDouble();
    void HideCutsceneDouble();
    void RemoveCutsceneDouble();
    // Each does nothing without a double.
    void SetCutsceneDoublePosition(const hkvVec3& position);
    void SetCutsceneDoubleYaw(float degrees);
    void PlayCutsceneDoubleAnimation(const char* name, bool loop);
    VisBaseEntity_cl* GetCutsceneDouble() const { return m_spCutsceneDouble.GetPtr(); }
    // ---- end cut-scene double ----

    // The my-room item the player uses (sits on); all ones when none.
    static constexpr uint64_t kNoRoomItem = ~0ull;
    uint64_t GetUsedRoomItemId() const { return m_usedRoomItemId; }
    void SetUsedRoomItemId(uint64_t itemId) { m_usedRoomItemId = itemId; }
    // Whether other players may be picked in the current zone: always outside mazes; in a maze by its kind.
    static bool IsPlayerPickAllowed();

    // One engine think step.
    void ThinkFunction() override;
    // The local player's character moves by its direction keys before its own step.
    void PreThinkFunction() override;
    // The shared animations, then the player's stand, walk, run and run end.
    int32_t RegisterAnimations() override;
    int32_t GetThinkFrameCount() const { return m_thinkFrames; }
    void SetThinkFrameCount(int32_t frames) { m_thinkFrames = frames; }

    // Appearance as the character record carries it.
    void SetAppearance(const std::array<int16_t, 4>& custom, const std::array<int16_t, 4>& customOverride);
    const std::array<int16_t, 4>& GetAppearance() const { return m_custom; }
    const std::array<int16_t, 4>& GetAppearanceOverride() const { return m_customOverride; }
    void SetAppearanceVariant(uint8_t variant) { m_appearanceVariant = variant; }
    uint8_t GetAppearanceVariant() const { return m_appearanceVariant; }

    // Equipment: an item id per slot (equipment type 0 to 16); -1 or 0 empties the slot. The worn item goes into
    // the character's equipment with its model.
    void EquipChange(int32_t slot, int32_t itemId, uint8_t upgrade = 0);
    int32_t GetEquippedItem(int32_t slot) const;
    uint8_t GetEquippedUpgrade(int32_t slot) const;
    bool IsEquip(int32_t slot) const { return GetEquippedItem(slot) > 0; }
    const std::map<int32_t, int32_t>& GetEquipment() const { return m_equipment; }
    // One item list of a character record (0 equipment, 1 costume), position by position into the equipment
    // slots of the positions.
    void EquipCharInfoItems(const STCharInfo& character, int32_t list);
    // The record's weapon and second weapon, into slots 0 and 1.
    void EquipCharInfoWeapons(const STCharInfo& character);
    void EquipSubModels(int32_t setId, int32_t itemId);
    const std::vector<std::pair<int32_t, int32_t>>& GetSubModels() const { return m_subModels; }
    void ChangePartsBaseEquip(int32_t partId, int32_t flag, int32_t slot);
    int32_t GetBasePart(int32_t slot) const;
    void ShowBaseItem(int32_t slot, bool show);
    bool IsBaseItemHidden(int32_t slot) const;
    void ChangeHairStyle(int32_t partId) { ChangePartsBaseEquip(partId, 1, kHairSlot); }

    // Customisation values by kind; 0 keeps the value stored for that kind.
    void ChangeCustomize(int32_t value, int32_t kind);
    int32_t GetCustomize(int32_t kind) const;
    void ChangeBodyColor(int32_t colourId) { m_bodyColour = colourId; }
    void ChangeHairColor(int32_t colourId, int32_t remember);
    int32_t GetBodyColor() const { return m_bodyColour; }
    int32_t GetHairColor() const { return m_hairColour; }

    // Poses and motions.
    void SetLobbyPose(int32_t pose);
    int32_t GetLobbyPose() const { return m_lobbyPose; }
    void ChangeBattlePose(bool on, bool transition);
    bool IsBattleMode() const { return m_battleMode; }
    void SetBattleMode(bool on) { m_battleMode = on; }
    void ChangeMotion(int32_t motionType, int32_t, int32_t) { m_motionType = motionType; }
    int32_t GetMotionType() const { return m_motionType; }
    void PlayAnimationByName(const std::string& name, int32_t, int32_t) { m_playedAnimations.push_back(name); }
    const std::vector<std::string>& GetPlayedAnimations() const { return m_playedAnimations; }

    // Render effects are taken off around every equipment change.
    void DetachRenderEffects() { ++m_renderEffectsDetached; }
    void ReattachRenderEffects() { --m_renderEffectsDetached; }
    bool AreRenderEffectsAttached() const { return m_renderEffectsDetached == 0; }

    // Extra particle effects by effect id; the handle is -1 when the id is 0.
    int32_t AttachExtraParticle(uint16_t effectId);
    void RemoveExtraParticle(int32_t handle) { m_extraParticles.erase(handle); }
    const std::map<int32_t, uint16_t>& GetExtraParticles() const { return m_extraParticles; }

    void SetVisiblePlayer(bool visible) { m_visible = visible; }
    bool IsVisiblePlayer() const { return m_visible; }
    void SetLanded(bool landed) { m_landed = landed; }
    bool IsLanded() const { return m_landed; }
    void SetRandomIdleVoiceOff(bool off) { m_randomIdleVoiceOff = off; }
    bool IsRandomIdleVoiceOff() const { return m_randomIdleVoiceOff; }
    uint32_t GetMoverStateFlags() const { return m_moverStateFlags; }
    void AddMoverStateFlags(uint32_t flags) { m_moverStateFlags |= flags; }
    // The outline of a previewed character: inner and outer thickness and the two distances.
    void InitOutline(float inner, float outer, int32_t nearDistance, int32_t farDistance);
    const std::array<float, 2>& GetOutlineThickness() const { return m_outline; }

private:
    uint8_t m_classId = 0;
    uint64_t m_usedRoomItemId = kNoRoomItem;
    int32_t m_thinkFrames = 0;
    std::array<int16_t, 4> m_custom{};
    std::array<int16_t, 4> m_customOverride{};
    uint8_t m_appearanceVariant = 0;
    std::map<int32_t, int32_t> m_equipment;
    std::map<int32_t, uint8_t> m_upgrades;
    std::vector<std::pair<int32_t, int32_t>> m_subModels;
    std::map<int32_t, int32_t> m_baseParts;
    std::map<int32_t, bool> m_hiddenBaseItems;
    std::array<int32_t, 4> m_customize{};
    int32_t m_bodyColour = 0;
    int32_t m_hairColour = 0;
    int32_t m_lobbyPose = 0;
    int32_t m_motionType = kMotionStand;
    bool m_battleMode = false;
    std::vector<std::string> m_playedAnimations;
    int32_t m_renderEffectsDetached = 0;
    std::map<int32_t, uint16_t> m_extraParticles;
    int32_t m_nextParticleHandle = 1;
    bool m_visible = true;
    bool m_landed = false;
    bool m_randomIdleVoiceOff = false;
    uint32_t m_moverStateFlags = 0;
    std::array<float, 2> m_outline{};
    std::array<int32_t, 2> m_outlineDistances{};
    VSmartPtr<VisBaseEntity_cl> m_spCutsceneDouble;
};
