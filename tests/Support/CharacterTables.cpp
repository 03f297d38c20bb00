/*
 * Feeds the process-wide table manager from files in a temporary folder, so that a test sees the
 * rows it gave and no others. The row makers return records with a few fields set and the rest at
 * the record's defaults; a test collects them in CharacterTableRows. The constructor writes all
 * tables empty, then writes the given rows over them, and loads the lot last. Because the manager
 * is shared, an object of this class changes what all code in the process reads, and its
 * destructor loads a set of empty tables in its place. Keep one such object alive at a time.
 */
#include "tests/Support/CharacterTables.h"

#include "GameClient/Table/GameTableManager.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
// The row makers put this id into monster and NPC rows, and WriteCharacterParts writes the parts
// rows that carry it. Both sides have to use the same value, or the characters would name a parts
// row that is in no table.
constexpr uint32_t kPartsId = 1;
} // namespace

tb_Monster MonsterRow(uint32_t id, uint8_t kind, uint8_t grade)
{
    tb_Monster row;
    row.id = id;
    // Just the first entry of the parts array is set; the others keep the record's default. A test
    // that writes tb_Monster itself also has to call WriteCharacterParts, or this id leads
    // nowhere.
    row.defaultPartIds[0] = kPartsId;
    row.grade = grade;
    row.kind = kind;
    row.targetable = 1;
    return row;
}

// Unlike a monster's, an NPC's script id is separate from its row id, so several NPC rows can
// share one script row.
tb_NPC NpcRow(uint32_t id, uint32_t scriptId)
{
    tb_NPC row;
    row.id = id;
    row.partsId = kPartsId;
    row.nameScriptId = scriptId;
    row.f12_13[0] = 1; // shown from the start
    return row;
}

tb_Skill SkillOfKind(uint32_t id, uint8_t kind)
{
    tb_Skill row;
    row.id = id;
    row.skillKind = kind;
    return row;
}

// The vectors are taken by value because the shared row is inserted into them, which leaves the
// caller's rows as they were. Given one NPC part of id 7, the NPC file holds the rows 1 and 7;
// given none, it still holds row 1. Ids are not compared, so a caller's own row of id 1 would
// become a second row with that id.
void WriteCharacterParts(const TempDir& root, std::vector<tb_NPC_Parts> npcParts,
                         std::vector<tb_Monster_Parts> monsterParts)
{
    tb_Monster_Parts part;
    part.id = kPartsId;
    monsterParts.insert(monsterParts.begin(), part);
    tb_NPC_Parts npcPart;
    npcPart.id = kPartsId;
    npcParts.insert(npcParts.begin(), npcPart);
    WriteTable(root, "tb_Monster_Parts", monsterParts);
    WriteTable(root, "tb_NPC_Parts", npcParts);
}

tb_Item_Classify ItemClassifyRow(uint32_t id, uint8_t slotKind, uint8_t itemType)
{
    tb_Item_Classify row;
    row.id = id;
    row.SlotType = slotKind;
    row.itemType = itemType;
    return row;
}

tb_item_model ItemModelRow(uint32_t id, const std::u16string& modelName, const std::u16string& secondName)
{
    tb_item_model row;
    row.id = id;
    row.modelName = modelName;
    row.secondModelName = secondName;
    // Written out as the text "0", the same form that stands for no second name, instead of being
    // left at the record's default.
    row.animationName = u"0";
    return row;
}

// The item and its classification share one id: WeaponItemRows(500) gives item 500, which points
// to classification 500, whose slot kind is 1. The result is a plain value, so a test can add
// characters or other rows to it before it constructs CharacterTables.
CharacterTableRows WeaponItemRows(uint32_t itemId)
{
    CharacterTableRows rows;
    tb_Item weapon;
    weapon.id = itemId;
    weapon.Item_Classify = itemId;
    rows.items = {weapon};
    rows.classifications = {ItemClassifyRow(itemId, 1)};
    return rows;
}

CharacterTables::CharacterTables(const CharacterTableRows& rows)
{
    // This has to come first. It gives each table a file, and the writes below replace those files
    // one by one; run later, it would empty the tables already filled.
    WriteEmptyTables(m_root);
    // The two parts tables go through this helper and not through WriteTable, so that the shared
    // parts row is there even when the test gives no parts.
    WriteCharacterParts(m_root, rows.npcParts, rows.monsterParts);
    WriteTable(m_root, "tb_Monster", rows.monsters);
    WriteTable(m_root, "tb_Monster_script", rows.monsterNames);
    WriteTable(m_root, "tb_NPC", rows.npcs);
    WriteTable(m_root, "tb_NPC_Script", rows.npcNames);
    WriteTable(m_root, "tb_Character_Info", rows.characters);
    WriteTable(m_root, "tb_Item", rows.items);
    WriteTable(m_root, "tb_Item_Classify", rows.classifications);
    WriteTable(m_root, "tb_item_script", rows.itemScripts);
    WriteTable(m_root, "tb_Character_Parts", rows.characterParts);
    WriteTable(m_root, "tb_Akashic_Records", rows.akashicRecords);
    WriteTable(m_root, "tb_Akashic_Parts", rows.akashicParts);
    WriteTable(m_root, "tb_Social_Item", rows.socialItems);
    WriteTable(m_root, "tb_item_model", rows.itemModels);
    WriteTable(m_root, "tb_Item_SubModel", rows.itemSubModels);
    WriteTable(m_root, "tb_Item_SetItem", rows.itemSets);
    WriteTable(m_root, "tb_Color", rows.colours);
    WriteTable(m_root, "tb_Appearance", rows.appearances);
    WriteTable(m_root, "tb_Item_CostumeSet", rows.costumeSets);
    WriteTable(m_root, "tb_Item_Package", rows.itemPackages);
    WriteTable(m_root, "tb_Item_RandomBox", rows.randomBoxes);
    WriteTable(m_root, "tb_Random_Get_Group", rows.randomGetGroups);
    WriteTable(m_root, "tb_Item_Classreward_Link", rows.classRewardLinks);
    WriteTable(m_root, "tb_Bank_Slot_Extend", rows.bankSlotExtends);
    WriteTable(m_root, "tb_ResVFX", rows.effects);
    WriteTable(m_root, "tb_Myroom_Furniture", rows.furniture);
    WriteTable(m_root, "tb_Maze_Info", rows.mazes);
    WriteTable(m_root, "tb_Buff", rows.buffs);
    WriteTable(m_root, "tb_Buff_Script", rows.buffScripts);
    WriteTable(m_root, "tb_Combo_Buff", rows.comboBuffs);
    WriteTable(m_root, "tb_Gesture", rows.gestures);
    WriteTable(m_root, "tb_Monster_Broken_Parts", rows.brokenParts);
    WriteTable(m_root, "tb_Monster_RimLight", rows.rimLights);
    WriteTable(m_root, "tb_Monster_Weapon", rows.monsterWeapons);
    WriteTable(m_root, "tb_Interaction_Object", rows.interactions);
    WriteTable(m_root, "tb_soul_metry", rows.soulMetries);
    WriteTable(m_root, "tb_soul_metry_string", rows.soulMetryStrings);
    WriteTable(m_root, "tb_Transport_Info", rows.transports);
    WriteTable(m_root, "tb_Option_String", rows.optionStrings);
    WriteTable(m_root, "tb_Title_Info", rows.titles);
    WriteTable(m_root, "tb_Title_String", rows.titleStrings);
    WriteTable(m_root, "tb_Skill_Option", rows.skillOptions);
    WriteTable(m_root, "tb_SFX_GroundMaterial", rows.groundSounds);
    WriteTable(m_root, "tb_VFX_GroundMaterial", rows.groundEffects);
    WriteTable(m_root, "tb_CashBilling_Info", rows.billings);
    WriteTable(m_root, "tb_district", rows.districts);
    WriteTable(m_root, "tb_SubWeapon", rows.subWeapons);
    WriteTable(m_root, "tb_Skill", rows.skills);
    WriteTable(m_root, "tb_Skill_Script", rows.skillScripts);
    WriteTable(m_root, "tb_Divergence", rows.divergences);
    WriteTable(m_root, "tb_Quest_Episode", rows.questEpisodes);
    WriteTable(m_root, "tb_Quest_Condition", rows.questConditions);
    WriteTable(m_root, "tb_Def_Attack", rows.defaultAttacks);
    WriteTable(m_root, "tb_Skill_Action", rows.skillActions);
    WriteTable(m_root, "tb_Time", rows.times);
    WriteTable(m_root, "tb_item_Title_Value", rows.titleValues);
    WriteTable(m_root, "tb_NameFilter", rows.nameFilters);
    WriteTable(m_root, "tb_Maze_Portal", rows.mazePortals);
    WriteTable(m_root, "tb_Unity_Event", rows.unityEvents);
    WriteTable(m_root, "tb_UI_String", rows.uiStrings);
    WriteTable(m_root, "tb_Helper", rows.helpers);
    WriteTable(m_root, "tb_Reinforce", rows.reinforces);
    WriteTable(m_root, "tb_Reinforce_Option", rows.reinforceOptions);
    WriteTable(m_root, "tb_Reinforce_Exchange", rows.reinforceExchanges);
    WriteTable(m_root, "tb_Item_Evolution", rows.evolutions);
    WriteTable(m_root, "tb_Random_Option", rows.randomOptions);
    WriteTable(m_root, "tb_Random_Change", rows.randomChanges);
    WriteTable(m_root, "tb_Rank_Change", rows.rankChanges);
    WriteTable(m_root, "tb_change_tab", rows.changeTabs);
    WriteTable(m_root, "tb_Akashic_Disassemble", rows.akashicDisassembles);
    WriteTable(m_root, "tb_Akashic_Make", rows.akashicMakes);
    WriteTable(m_root, "tb_Socket", rows.sockets);
    WriteTable(m_root, "tb_SoulStone_LevelUp", rows.soulStoneLevelUps);
    WriteTable(m_root, "tb_Fragment_Extraction", rows.fragmentExtractions);
    WriteTable(m_root, "tb_Fragment_Exchange", rows.fragmentExchanges);
    WriteTable(m_root, "Tb_Broach_Set", rows.broochSets);
    WriteTable(m_root, "tb_item_extraction", rows.itemExtractions);
    WriteTable(m_root, "tb_Costume_Socket", rows.costumeSockets);
    WriteTable(m_root, "tb_Make", rows.makes);
    WriteTable(m_root, "tb_Shop_String", rows.shopStrings);
    // Loading comes after the last write because the manager reads the files as they are at this
    // moment. A failed load is recorded as a test failure that does not stop the test, so the
    // constructor still completes.
    EXPECT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(m_root)));
}

// Reads the files in the root again, including any a test has rewritten since the last load. It is
// const because it changes the shared manager and not this object. Pointers to records from before
// the call must be fetched anew.
void CharacterTables::Reload() const
{
    EXPECT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(m_root)));
}

// Replaces this test's rows with empty tables, so that a later test does not find them. The empty
// files go into a folder of their own, which lives until the load below has read them; m_root is
// destroyed only after this body has run.
CharacterTables::~CharacterTables()
{
    TempDir empty;
    WriteEmptyTables(empty);
    GameTableManager::GetInstance()->LoadAll(TableRoot(empty));
}
} // namespace Testing
