#pragma once
// Dialog type 42 of the in-game panel (movie "characterinfo"): another player's character sheet. Other dialogs
// prime it and send the request; the replies' handlers open it and fill it from the server's profile record:
// name, portrait, level, titles, echelon, the profile, three status sections compared with reference values, an
// achievement emblem per category, and the equipment view with its sockets and brooches. A reply that arrives
// before the movie has loaded is kept and written once the movie is there.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class AnotherInfoDialog_cl : public UIObjectOf<AnotherInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AnotherInfoDialog_cl";
    static constexpr int32_t kDialogType = 42;
    static constexpr DialogSlot kSlot{{u"characterinfo"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "AnotherInfoDialog";
    static constexpr const char* kLoadCallback = "onLoadCharacterinfo";
    static const MovieCallbackRows<AnotherInfoDialog_cl> kCallbacks;
    static constexpr uint32_t kRuntimePointerOver = 0x01;
    static constexpr uint32_t kRuntimeSetUp = 0x02;
    static constexpr size_t kProgressCategoryCount = 7;
    using ProgressCounts = std::array<uint16_t, kProgressCategoryCount>;

    // The equipment view: array 0 the weapons and other equipment (20, slots 10 to 19 the extra slots), array 2
    // the gear (13), array 3 the costumes (13); array 1 is not used. Movie indexes run from 0 to 45.
    static constexpr int32_t kArrayCount = 4;
    static constexpr int32_t kAbilityArray = 0;
    static constexpr int32_t kGearArray = 2;
    static constexpr int32_t kCostumeArray = 3;
    static constexpr int32_t kAbilitySlots = 20;
    static constexpr int32_t kVisibleSlots = 13;
    static constexpr int32_t kMovieIndexCount = 46;
    using SlotArray = std::array<VUserInterfaceItem, kAbilitySlots>;

    AnotherInfoDialog_cl();

    void ProcessToggleReservation() override;
    void ClearAll() override;
    bool ShowSlotToolTip(int32_t movieIndex) override;
    bool HideSlotToolTip(int32_t movieIndex) override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // Priming before a request: a player in sight, or a name with class and promotion (the level and titles
    // follow with the reply).
    void SetTargetFromPlayer(int32_t objectId);
    void SetTarget(const std::u16string& name, int32_t classId, uint8_t promotionLevel);
    void SetLevelAndTitles(int32_t level, int32_t title1, int32_t title2);
    // The character of the server's record becomes the target.
    void SetTargetFromRecord(const STOtherCharInfo& info);
    void SetProfileGameProgressIcon(ProgressCounts counts);
    // Keeps the record and, with a target set and the movie there, fills the sheet.
    void SetCharacterInfo(const STOtherCharInfo& info);

    // Movie index of slot s of an array, and back; -1 (or false) for what lies outside the view.
    static int32_t MovieIndexOf(int32_t array, int32_t slot);
    static bool SlotOfMovieIndex(int32_t movieIndex, int32_t& array, int32_t& slot);
    // The array of a container kind: 0 gear, 1 weapons and other equipment, 3 costumes; null for another.
    const SlotArray* GetSlotArray(int32_t containerKind) const;
    const VUserInterfaceItem* GetSlot(int32_t array, int32_t slot) const;
    // Every slot of the gear, weapons and other equipment, and costumes, for the tooltip's set members.
    std::vector<const VUserInterfaceItem*> GetWornItems() const;
    const ItemSocketMap* FindSocketMap(int64_t serial) const;
    const BroachRecord* FindBroochRecord(int64_t serial) const;
    // 0 closed, 1 open without a known brooch, else the brooch item's grade.
    uint8_t GetBroochState(const VUserInterfaceItem& slot, int32_t position) const;

    bool IsTargetValid() const { return m_targetValid; }
    int32_t GetClassId() const { return m_class; }
    int32_t GetLevel() const { return m_level; }
    uint8_t GetEchelon() const { return m_echelon; }
    const std::u16string& GetTargetName() const { return m_name; }
    const ProgressCounts& GetProgressCounts() const { return m_progressCounts; }
    const STOtherCharInfo& GetProfile() const { return m_profile; }

private:
    void OnAnotherEmblemOver(const VOnExternalInterfaceCall& call);
    void OnAnotherEmblemOut(const VOnExternalInterfaceCall& call);

    void SetStaticTexts() const;
    void ShowCharacter() const;
    void ShowEchelon();
    void AddStatusSection(int32_t section, std::span<const int32_t> statIds, const std::map<uint16_t, float>& shown,
                          const std::map<uint16_t, float>& reference) const;
    void SetLimitEffects(int32_t mask) const;
    void PlaceEquipment(const STItemSlotItemInfo& entry);
    void PlaceExtraParts(const STItemSlotItemInfo& entry, int32_t array);
    void FillBroochSlots(int32_t array, bool& setShown) const;
    static int32_t BroochFamilyAt(const BroachRecord* record, int32_t position);
    void ClearEquipment();
    void ClearSocketsAndBrooches();
    SlotArray* ArrayOf(int32_t array);
    static int32_t SlotCountOf(int32_t array);

    int32_t m_class = -1;
    int32_t m_level = 0;
    uint8_t m_echelon = 0;
    uint8_t m_promotionLevel = 0;
    int32_t m_echelonPoints = 0;
    int32_t m_title1 = 0;
    int32_t m_title2 = 0;
    std::u16string m_name;
    bool m_targetValid = false;
    std::array<SlotArray, kArrayCount> m_slots{};
    ProgressCounts m_progressCounts{};
    STOtherCharInfo m_profile;
    std::map<int64_t, ItemSocketMap> m_socketMaps;
    std::map<int64_t, BroachRecord> m_broochRecords;
};
