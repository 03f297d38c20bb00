#pragma once
// A character's equipment: seventeen equipment slots (0 weapon, 1 left-hand item, 2 to 11 gear, 14 costume
// weapon, 15 and 16 costume parts, 12 hair, 13 face) and six base body parts (1 to 6) that show where no item
// covers them. The plug-in also turns the tables' slot kinds into its slot types.
#include "Platform/GamePlugin/CItem.h"

#include <array>
#include <cstdint>
#include <string>

class CEquipItem
{
public:
    static constexpr uint8_t kSlotCount = 17;
    static constexpr uint8_t kBasePartCount = 6;
    static constexpr uint8_t kNone = 255;

    // The item of the slot; null for a slot past the last.
    CItem* GetEquipItem(uint8_t slot);
    const CItem* GetEquipItem(uint8_t slot) const;
    // The base part 1 to 6; null for any other.
    CItem* GetBaseEquipItem(uint8_t part);
    // The slot holds a valid item.
    bool IsEquip(uint8_t slot) const;
    // Copies the item's record into the slot (the slot's entities are released first).
    bool SetEquipItem(uint8_t slot, const CItem& item);
    void ClearEquipItem(uint8_t slot);
    void DeleteAllEquipItem();

    void SetAlwaysUpdateAnimations(bool always) { m_alwaysUpdateAnimations = always; }
    bool GetAlwaysUpdateAnimations() const { return m_alwaysUpdateAnimations; }
    void SetCurrentSequencePosition(float position, int32_t) { m_sequencePosition = position; }
    float GetCurrentSequencePosition() const { return m_sequencePosition; }
    void ReloadAnimation() { ++m_animationReloads; }
    int32_t GetAnimationReloadCount() const { return m_animationReloads; }

    // Colours of the hair and the skin as the surfaces receive them (red, green, blue, alpha in 0..1), recorded:
    // three colours each, in the order the shaders take them.
    using Colour = std::array<float, 4>;
    void SetHairColor(const Colour& first, const Colour& second, const Colour& third);
    void SetBodyColor(const Colour& first, const Colour& second, const Colour& third);
    const std::array<Colour, 3>& GetHairColors() const { return m_hairColours; }
    const std::array<Colour, 3>& GetBodyColors() const { return m_bodyColours; }
    // The lower-underwear texture the body wears when no underwear item overrides it.
    void SetOriginLowerUnderwearTextureName(const std::string& name) { m_originLowerUnderwear = name; }
    const std::string& GetOriginLowerUnderwearTextureName() const { return m_originLowerUnderwear; }
    // Body textures that items change without models, recorded: the socks texture and colour, the texture of
    // the socks' companion material, the lower and upper underwear, and the eyes.
    void ChangeSocks(const std::string& texture, const Colour& colour);
    const std::string& GetSocksTexture() const { return m_socksTexture; }
    const Colour& GetSocksColour() const { return m_socksColour; }
    void ChangeSocksEtc(const std::string& texture) { m_socksEtcTexture = texture; }
    const std::string& GetSocksEtcTexture() const { return m_socksEtcTexture; }
    // Lower 1 for the lower underwear, 0 for the upper.
    void ChangeUnderwear(const std::string& texture, int32_t lower);
    const std::string& GetUnderwearTexture(int32_t lower) const { return lower ? m_lowerUnderwear : m_upperUnderwear; }
    void ChangeEyeTexture(const std::string& texture) { m_eyeTexture = texture; }
    const std::string& GetEyeTexture() const { return m_eyeTexture; }
    // Slots whose items play the body's animation with it.
    void SetBodySyncedItem(uint8_t slot, bool synced);
    bool IsBodySyncedItem(uint8_t slot) const { return slot < kSlotCount && m_bodySynced[slot]; }

    // The item-table slot kind of tb_Item_Classify (1 weapon, 2 second weapon, 11 to 23 the gear and costume
    // positions 0 to 12) to the equipment slot type; 255 for any other kind.
    static uint8_t ItemTableIDToItemType(uint8_t kind);
    // The base part that shows in an equipment slot type without an item, and back; 255 for none.
    static uint8_t ItemTypeToBaseEquip(uint8_t type);
    static uint8_t BaseEquipToItemType(uint8_t part);
    // A position of a character record's item lists to its equipment slot type: selector 0 (weapons) takes
    // positions 0 and 1 to 0 and 1; selectors 2 (gear) and 3 (costumes) take 0 to 9 to 2 to 11, and 10, 11
    // and 12 to 14, 15 and 16; anything else is 255.
    static constexpr uint8_t kSelectorWeapons = 0;
    static constexpr uint8_t kSelectorGear = 2;
    static constexpr uint8_t kSelectorCostume = 3;
    static uint8_t ItemSlotToEquipSlot(uint8_t selector, uint8_t position);

private:
    std::array<CItem, kSlotCount> m_slots;
    std::array<CItem, kBasePartCount + 1> m_baseParts;
    bool m_alwaysUpdateAnimations = false;
    float m_sequencePosition = 0.0f;
    int32_t m_animationReloads = 0;
    std::array<Colour, 3> m_hairColours{};
    std::array<Colour, 3> m_bodyColours{};
    std::string m_originLowerUnderwear;
    std::string m_socksTexture;
    Colour m_socksColour{0.0f, 0.0f, 0.0f, 1.0f};
    std::string m_socksEtcTexture;
    std::string m_lowerUnderwear;
    std::string m_upperUnderwear;
    std::string m_eyeTexture;
    std::array<bool, kSlotCount> m_bodySynced{};
};
