#pragma once
// Game tables for tests that create characters: every table empty but the monster, NPC and character rows a
// test gives, each monster and NPC with a parts row, loaded into the table manager while the object lives.
#include "GameClient/Table/TableRecords.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Testing
{
// A targetable monster row of the kind and grade, its parts row 1 and its name through script row `id` when
// named.
tb_Monster MonsterRow(uint32_t id, uint8_t kind = 0, uint8_t grade = 0);
tb_NPC NpcRow(uint32_t id, uint32_t scriptId = 0);
// A skill row of the kind (its first kind field), the rest as the table's defaults.
tb_Skill SkillOfKind(uint32_t id, uint8_t kind);
// The character row of the warrior, class 1.
inline constexpr uint16_t kWarriorRow = tb_Character_Info::kClassRowStep;
// Writes the parts row (1) those monster and NPC rows name, and further NPC parts, for tests that write their
// own tables.
void WriteCharacterParts(const TempDir& root, std::vector<tb_NPC_Parts> npcParts = {},
                         std::vector<tb_Monster_Parts> monsterParts = {});

struct CharacterTableRows
{
    std::vector<tb_Monster> monsters{};
    std::vector<tb_Monster_script> monsterNames{};
    std::vector<tb_NPC> npcs{};
    std::vector<tb_NPC_Script> npcNames{};
    std::vector<tb_Character_Info> characters{};
    std::vector<tb_Item> items{};
    std::vector<tb_Item_Classify> classifications{};
    std::vector<tb_item_script> itemScripts{};
    std::vector<tb_Character_Parts> characterParts{};
    std::vector<tb_Akashic_Records> akashicRecords{};
    std::vector<tb_Akashic_Parts> akashicParts{};
    std::vector<tb_Social_Item> socialItems{};
    std::vector<tb_item_model> itemModels{};
    std::vector<tb_Item_SubModel> itemSubModels{};
    std::vector<tb_Item_SetItem> itemSets{};
    std::vector<tb_SubWeapon> subWeapons{};
    std::vector<tb_Skill> skills{};
    std::vector<tb_Skill_Script> skillScripts{};
    std::vector<tb_Divergence> divergences{};
    std::vector<tb_Quest_Episode> questEpisodes{};
    std::vector<tb_Quest_Condition> questConditions{};
    std::vector<tb_Color> colours{};
    std::vector<tb_Appearance> appearances{};
    std::vector<tb_Item_CostumeSet> costumeSets{};
    std::vector<tb_Item_Package> itemPackages{};
    std::vector<tb_Item_RandomBox> randomBoxes{};
    std::vector<tb_Random_Get_Group> randomGetGroups{};
    std::vector<tb_Item_Classreward_Link> classRewardLinks{};
    std::vector<tb_Bank_Slot_Extend> bankSlotExtends{};
    std::vector<tb_ResVFX> effects{};
    std::vector<tb_Myroom_Furniture> furniture{};
    std::vector<tb_Def_Attack> defaultAttacks{};
    std::vector<tb_Skill_Action> skillActions{};
    std::vector<tb_Maze_Info> mazes{};
    std::vector<tb_Buff> buffs{};
    std::vector<tb_Buff_Script> buffScripts{};
    std::vector<tb_Combo_Buff> comboBuffs{};
    std::vector<tb_Gesture> gestures{};
    std::vector<tb_Monster_Broken_Parts> brokenParts{};
    std::vector<tb_Monster_RimLight> rimLights{};
    std::vector<tb_Monster_Weapon> monsterWeapons{};
    std::vector<tb_Interaction_Object> interactions{};
    std::vector<tb_soul_metry> soulMetries{};
    std::vector<tb_soul_metry_string> soulMetryStrings{};
    std::vector<tb_Transport_Info> transports{};
    std::vector<tb_Option_String> optionStrings{};
    std::vector<tb_Title_Info> titles{};
    std::vector<tb_Title_String> titleStrings{};
    std::vector<tb_Skill_Option> skillOptions{};
    std::vector<tb_SFX_GroundMaterial> groundSounds{};
    std::vector<tb_VFX_GroundMaterial> groundEffects{};
    // NPC parts beside the parts row 1 that every NPC row names.
    std::vector<tb_NPC_Parts> npcParts{};
    // Monster parts beside the parts row 1 that every monster row names.
    std::vector<tb_Monster_Parts> monsterParts{};
    std::vector<tb_CashBilling_Info> billings{};
    std::vector<tb_district> districts{};
    std::vector<tb_Time> times{};
    std::vector<tb_item_Title_Value> titleValues{};
    std::vector<tb_NameFilter> nameFilters{};
    std::vector<tb_Maze_Portal> mazePortals{};
    std::vector<tb_Unity_Event> unityEvents{};
    std::vector<tb_UI_String> uiStrings{};
    std::vector<tb_Helper> helpers{};
    // The enhancement windows' tables.
    std::vector<tb_Reinforce> reinforces{};
    std::vector<tb_Reinforce_Option> reinforceOptions{};
    std::vector<tb_Reinforce_Exchange> reinforceExchanges{};
    std::vector<tb_Item_Evolution> evolutions{};
    std::vector<tb_Random_Option> randomOptions{};
    std::vector<tb_Random_Change> randomChanges{};
    std::vector<tb_Rank_Change> rankChanges{};
    std::vector<tb_change_tab> changeTabs{};
    std::vector<tb_Akashic_Disassemble> akashicDisassembles{};
    std::vector<tb_Akashic_Make> akashicMakes{};
    // The socket, soul stone and brooch windows' tables.
    std::vector<tb_Socket> sockets{};
    std::vector<tb_SoulStone_LevelUp> soulStoneLevelUps{};
    std::vector<tb_Fragment_Extraction> fragmentExtractions{};
    std::vector<tb_Fragment_Exchange> fragmentExchanges{};
    std::vector<Tb_Broach_Set> broochSets{};
    std::vector<tb_item_extraction> itemExtractions{};
    std::vector<tb_Costume_Socket> costumeSockets{};
    // The production window's tables.
    std::vector<tb_Make> makes{};
    std::vector<tb_Shop_String> shopStrings{};
};

// An item classification of a slot kind (1 weapon; 11 + p the cover-mask position p) and an item type.
tb_Item_Classify ItemClassifyRow(uint32_t id, uint8_t slotKind, uint8_t itemType = 0);
// An item model with its model file and its second name ("0": none).
tb_item_model ItemModelRow(uint32_t id, const std::u16string& modelName, const std::u16string& secondName = u"0");
// One weapon item (slot kind 1 by its classification), for tests whose player must be armed.
CharacterTableRows WeaponItemRows(uint32_t itemId);

class CharacterTables
{
public:
    explicit CharacterTables(const CharacterTableRows& rows);
    ~CharacterTables();
    CharacterTables(const CharacterTables&) = delete;
    CharacterTables& operator=(const CharacterTables&) = delete;
    const TempDir& Root() const { return m_root; }
    // Writes one table anew and loads every table again: the records handed out before are gone.
    template <class Record> void ReplaceTable(std::string_view tableName, const std::vector<Record>& rows) const
    {
        WriteTable(m_root, tableName, rows);
        Reload();
    }
    void Reload() const;

private:
    TempDir m_root;
};
} // namespace Testing
