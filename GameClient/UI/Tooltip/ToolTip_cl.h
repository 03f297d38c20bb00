#pragma once
// The one tooltip of the in-game screen. It has no movie of its own: three tooltip clips of the in-game panel's
// movie draw it, and the movie hands them over when they load. The window keeps those clips, knows what kind of
// tooltip is showing, fills the content block by block through named clip functions and then tells the panel
// that the tooltip is complete. A tooltip opened from a chat link stays pinned until the chat closes it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Tooltip/Fwd.h"

struct BoosterInfo;
class VUserInterfaceItem;
class VUserInterfaceCard;
struct STItemInfo;
struct ItemSocketMap;
struct BroachRecord;
struct tb_Item;
struct tb_Item_Classify;
struct tb_item_script;
struct tb_Divergence;
struct tb_Tooltip_String;

class ToolTip_cl : public UIObjectOf<ToolTip_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr int32_t kClipCount = 3;
    static constexpr int32_t kMainClip = 0;
    static constexpr int32_t kSideClip = 2;
    static constexpr uint32_t kFlagShowing = 0x01;
    // Raised by a dialog that sent the move of the item the tooltip follows.
    static constexpr uint32_t kFlagMovedItem = 0x02;

    enum Kind : int32_t
    {
        kKindNone = 0,
        kKindItem = 1,
        kKindDurability = 2,
        kKindSkill = 3,
        kKindSkillProperty = 4,
        kKindRecordCard = 5,
        kKindText = 6,
        kKindTooltipString = 7,
        kKindStat = 8,
        kKindBooster = 9,
        kKindPinnedItem = 10,
    };
    // Item modes: 0 an owned item, 1 to 3 table data, 4 an owned item from a chat link (pinned).
    static constexpr int32_t kModePinned = 4;
    // Bit 0 of the mode: the item is shown from table data. Modes 0 and 4: the item is one a character owns.
    static constexpr bool IsTableMode(int32_t mode) { return (mode & 1) != 0; }
    static constexpr bool IsOwnedMode(int32_t mode) { return mode == 0 || mode == kModePinned; }
    // Keyboard-buffer key codes of the two extra pages of an item tooltip, and the key states taken.
    static constexpr int32_t kDetailKey = 129;
    static constexpr int32_t kDescriptionKey = 131;
    static constexpr int32_t kKeyPressed = 0;
    static constexpr int32_t kKeyReleased = 1;

    // A skill of the skill tree as the skill dialogs pass it.
    struct SkillSlot
    {
        uint8_t learnedLevel = 0;
        uint32_t skillId = 0;
    };
    struct TitledText
    {
        std::u16string title;
        std::u16string text;
    };
    // A monster named in a dialog: its id and the UI text shown with its name.
    struct MonsterText
    {
        int32_t monsterId = 0;
        uint16_t textId = 0;
    };

    static constexpr const char* kClassName = "ToolTip_cl";
    static constexpr int32_t kWidgetIndex = 2;
    static constexpr DialogSlot kSlot{{}, {}, 0, DialogSlot::kOnDemand};
    static const MovieCallbackRows<ToolTip_cl> kCallbacks;
    void Initialize() override;
    void Deinitialize() override;
    // Drops the clip references, so that none outlives the panel movie they came from.
    void ReleaseClips();
    // Forgets what the tooltip shows and its clips, before the panel movie goes.
    void ReleaseContent();

    // Show operations.
    void ShowItemTooltip(const VUserInterfaceItem& item, const ItemSocketMap* sockets, const BroachRecord* broach,
                         const VUserInterfaceItem* compared, const ItemSocketMap* comparedSockets, int32_t mode,
                         bool compact);
    void ShowItemRecordTooltip(const tb_Item& row, const ItemSocketMap* sockets, const BroachRecord* broach,
                               const VUserInterfaceItem* compared, const ItemSocketMap* comparedSockets, int32_t mode,
                               bool compact);
    void ShowItemIdTooltip(const STItemInfo& record, const ItemSocketMap* sockets, const BroachRecord* broach,
                           const VUserInterfaceItem* compared, const ItemSocketMap* comparedSockets, int32_t mode);
    void RemoveTooltip(bool force);
    void ShowSkillTooltip(const SkillSlot& slot);
    void ShowLeagueSkillTooltip(int32_t slot);
    void ShowRecordCardTooltip(const VUserInterfaceCard& card);
    void ShowSkillPropertyTooltip(const tb_Divergence* property, int32_t state);
    void ShowTooltipString(uint32_t id);
    void ShowStatTooltip(int32_t index, int32_t value);
    void ShowTextTooltip(const char16_t* title, const char16_t* text);
    void ShowStringTooltip(const TitledText& record);
    void ShowMonsterTooltip(const MonsterText& monster);
    void ShowBoosterTooltip(uint16_t boosterId);
    void ShowActiveBoosterTooltip(uint16_t boosterId);
    void ShowDurabilityInfo();
    void RefreshHoveredSlots(int32_t sourceContainerKind, int32_t destinationContainerKind);
    // The page keys; true when the key was taken.
    bool OnKeyInput(int32_t keyCode, int32_t keyState);

    // Item tooltip dispatch, records and composers.
    void FillItemTooltip(const VUserInterfaceItem& item, const ItemSocketMap* sockets, const BroachRecord* broach,
                         const VUserInterfaceItem* compared, const ItemSocketMap* comparedSockets, int32_t mode,
                         bool compact);
    bool FillEquipTooltipInfo(const STItemInfo& item, const ItemSocketMap* sockets, ItemEquipTooltipInfo& record,
                              int32_t mode, bool compare) const;
    static bool FillItemTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record);
    static bool FillBasicTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record);
    static bool FillCostumeTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record);
    static bool FillBuffItemTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record);
    static bool FillRecordCardTooltipInfo(const VUserInterfaceItem& item, ItemTooltipInfo& record);
    static bool CompareEquipment(const ItemEquipTooltipInfo& hovered, const ItemEquipTooltipInfo& worn);
    void ComposeEquipmentTooltip(int32_t clip, const ItemEquipTooltipInfo& record, const ItemEquipTooltipInfo* compared,
                                 int32_t mode, bool compact);
    void ComposeCostumeTooltip(int32_t clip, const ItemTooltipInfo& record, const BroachRecord* broach, int32_t mode);
    void ComposeGeneralTooltip(int32_t clip, const ItemTooltipInfo& record, int32_t mode);
    void ComposeBuffItemTooltip(int32_t clip, const ItemTooltipInfo& record, int32_t mode);
    void ComposeMaterialTooltip(int32_t clip, const ItemTooltipInfo& record);
    void ComposeRecordCardTooltip(int32_t clip, const ItemTooltipInfo& record);
    void SetExtendKey(int32_t clip, int32_t mode, bool hasDetail, bool hasDescription);

    // Item sections.
    void SetItemProperties(int32_t clip, const ItemEquipTooltipInfo& record, const ItemEquipTooltipInfo* compared,
                           int32_t mode);
    void SetFashionProperties(int32_t clip, const tb_Item* itemRow, const tb_Item_Classify* classifyRow,
                              const tb_item_script* scriptRow, const STItemInfo& item, int32_t mode);
    void SetItemSocketProperties(int32_t clip, int32_t slotCount, int32_t openCount, const ItemSocketMap* sockets,
                                 bool firstTitle);
    void SetItemSystemProperties(int32_t clip, const STItemInfo& item, const tb_Item& itemRow, int32_t mode);
    void SetItemLimitDate(int32_t clip, const STItemInfo& item);
    void SetItemDiscriptive(int32_t clip, const tb_Item& itemRow, const tb_item_script* scriptRow, int32_t mode,
                            bool secondFlag);
    void SetItemStatusProperties(int32_t clip, const STItemInfo& item, const tb_Item& itemRow,
                                 const tb_Item_Classify* classifyRow, int32_t mode);
    static std::u16string GetGradeText(const tb_Item& itemRow, const tb_Item_Classify* classifyRow);
    static void GetQualityText(std::u16string& text, int32_t& percent, const tb_Item& itemRow, const STItemInfo& item);
    static void AppendItemIdLine(std::u16string& text, uint32_t itemId);
    static std::vector<std::u16string> GetFlagTexts(const tb_Item& itemRow);

    // Skill and text contents.
    void FillSkillTooltip(const SkillSlot& slot);
    void FillLeagueSkillTooltip(const LeagueSkillEntry* entry);
    void FillRecordCardTooltip(const VUserInterfaceCard& card);
    void FillSkillPropertyTooltip(const tb_Divergence* property, int32_t state);
    void SetInfoToolTip(const std::u16string& title, const std::u16string& text);
    void FillTextTooltip(const char16_t* title, const char16_t* text);
    void FillStringTooltip(const tb_Tooltip_String* row);
    void ShowDetailInfo(bool shown);
    void ShowDescriptionInfo(bool shown);

    // State.
    uint32_t GetTooltipFlags() const { return m_tooltipFlags; }
    int64_t GetShownServerId() const { return m_shownServerId; }
    int32_t GetTooltipKind() const { return m_tooltipKind; }
    bool HasDetail() const { return m_hasDetail != 0; }
    bool HasDescription() const { return m_hasDescription != 0; }
    bool IsDetailShown() const { return m_detailShown != 0; }
    bool IsDescriptionShown() const { return m_descriptionShown != 0; }
    // The item dialogs point the tooltip at the place an item they moved goes to.
    void TrackMovedItem(int32_t containerKind, int32_t slot);
    void ClearMovedItem() { m_tooltipFlags &= ~kFlagMovedItem; }
    bool HasMovedItem() const { return (m_tooltipFlags & kFlagMovedItem) != 0; }
    int32_t GetMovedItemKind() const { return m_movedItemKind; }
    int32_t GetMovedItemSlot() const { return m_movedItemSlot; }
    void SetOtherCharacterItem(bool on) { m_otherCharacterItem = on ? 1 : 0; }
    bool IsOtherCharacterItem() const { return m_otherCharacterItem != 0; }
    const VScaleformValue& GetClip(int32_t clip) const;
    // A new array of the in-game panel's movie holding the values; undefined without that movie.
    static VScaleformValue MakeArray(const std::vector<VScaleformValue>& values);
    static VScaleformValue MakeTextArray(const std::vector<std::u16string>& texts);

private:
    void RefreshHoveredSlot(int32_t containerKind);
    // The UI texts that more than one part of the item tooltips shows.
    static constexpr uint16_t kDetailTitleText = 18173;
    static constexpr uint16_t kDurabilityText = 774;
    static constexpr uint16_t kFirstSocketTitle = 18176;
    static constexpr uint16_t kSocketTitle = 48019;
    static constexpr uint16_t kCounterATitle = 18178;
    static constexpr uint16_t kCounterAFlagText = 18077;

    void OnLoadTooltip(const VOnExternalInterfaceCall& call);
    void OnClickTooltipClose(const VOnExternalInterfaceCall& call);

    // The frame of the show operations: false when a pinned tooltip holds or the in-game panel's value is
    // missing (after the old tooltip was removed).
    bool BeginFill();
    void ShowBooster(uint16_t tableId, const BoosterInfo* active);
    void CompleteFill(int32_t kind);
    bool InvokeClip(int32_t clip, const char* function, const VScaleformValueArg& args) const;
    bool InvokeClip(int32_t clip, const char* function) const;
    // Temporary slot item of no container for a record.
    static bool MakeTemporarySlot(const STItemInfo& record, VUserInterfaceItem& slot);

    void ComposeEquipmentOptions(int32_t clip, const ItemEquipTooltipInfo& record, const ItemEquipTooltipInfo* compared,
                                 int32_t mode, bool& optionShown, bool& detail, std::u16string& socketText);
    void ComposeEquipmentSet(int32_t clip, const ItemEquipTooltipInfo& record, int32_t mode);
    void ComposeEquipmentSockets(int32_t clip, const ItemEquipTooltipInfo& record);
    bool ComposeUpgradeOptions(int32_t clip, const ItemEquipTooltipInfo& record, int32_t mode);
    void ComposeUpgradeCounters(int32_t clip, const ItemEquipTooltipInfo& record);
    void ComposeBroachPositions(int32_t clip, const ItemTooltipInfo& record, const BroachRecord* broach, int32_t mode,
                                int32_t shownPositions);
    void ComposeCostumeSet(int32_t clip, const ItemTooltipInfo& record, int32_t mode);

    uint32_t m_tooltipFlags = 0;
    std::array<VScaleformValue, kClipCount> m_clips{};
    int64_t m_shownServerId = 0;
    int32_t m_tooltipKind = kKindNone;
    uint8_t m_hasDetail = 0;
    uint8_t m_hasDescription = 0;
    uint8_t m_detailShown = 0;
    uint8_t m_descriptionShown = 0;
    uint8_t m_otherCharacterItem = 0;
    int32_t m_movedItemKind = -1;
    int32_t m_movedItemSlot = -1;
    // Set while the made item of a material is composed, so that a recipe is followed one level deep only.
    bool m_followingMadeItem = false;
};
