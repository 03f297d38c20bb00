/*
 * Turns rows held in memory into loaded game tables and a live tooltip, and turns the recorded
 * movie calls back into text that a test can compare. A test fills the row vectors and the UI
 * texts, then calls Start, which writes the tables, loads them and finds the tooltip in the panel;
 * rows added later are not seen. After that the test drives the tooltip and reads the log through
 * Calls, PanelCalls or CallOf. The log grows until it is cleared, so a test with several steps
 * clears it in between. The tooltip environment and the local player are shared state, reset
 * around each test.
 */
#pragma once
// The tooltip over the shipped game container: its three tooltip clips handed over by the container as it loads, the
// game tables written from the rows a test fills, and the calls of each clip read back as text with the arrays
// spelled out ("SetItemOption(false, [u\"Attack +10\"], [], [])").
#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/WidgetTestFixture.h"

namespace Testing
{
// A derived SetUp has to call this one first, because the base prepares what rows and texts are
// built on. Start is left to the test, so it can add rows of its own before the tables are
// written.
class TooltipTestFixture : public WidgetTestFixture
{
protected:
    // The index is the clip number used by Calls, CallOf and the tooltip itself: clip 0 is
    // "ToolTip1".
    static constexpr const char* kClips[] = {"ToolTip1", "ToolTip2", "ToolTip3"};

    void SetUp() override
    {
        WidgetTestFixture::SetUp();
        // The environment is global, so it is reset before and after each test. Functions put into
        // it may hold references to a test's local variables, and these must not stay behind. A
        // test sets its own functions after this point.
        GetTooltipEnvironment() = TooltipEnvironment{};
    }

    void TearDown() override
    {
        objects.reset();
        GetTooltipEnvironment() = TooltipEnvironment{};
        WidgetTestFixture::TearDown();
    }

    // Writes the tables, loads them and brings up the in-game panel, whose movie hands over its tooltip clips.
    void Start()
    {
        // Runs first so that tables without rows exist as well. WriteRows skips an empty vector
        // and so leaves the empty table in place; in the reverse order the rows would be lost.
        WriteEmptyTables(root);
        WriteRows("tb_Item", items);
        WriteRows("tb_Item_Classify", classifies);
        WriteRows("tb_item_script", scripts);
        WriteRows("tb_Option_String", optionStrings);
        WriteRows("tb_Reinforce", reinforces);
        WriteRows("tb_Reinforce_Option", reinforceOptions);
        WriteRows("tb_Random_Option", randomOptions);
        WriteRows("tb_Socket", sockets);
        WriteRows("tb_Item_SetItem", sets);
        WriteRows("tb_Skill_Option", skillOptions);
        WriteRows("tb_item_Title_Value", titleValues);
        WriteRows("tb_Costume_Socket", costumeSockets);
        WriteRows("tb_Item_CostumeSet", costumeSets);
        WriteRows("tb_Gesture", gestures);
        WriteRows("Tb_Broach_Set", broachSets);
        WriteRows("tb_Make", makes);
        WriteRows("tb_Cultivation", cultivations);
        WriteRows("tb_Akashic_Records", cards);
        WriteRows("tb_Skill", skills);
        WriteRows("tb_Skill_Script", skillScripts);
        WriteRows("tb_League_Skill", leagueSkills);
        WriteRows("tb_LeagueSkill_Script", leagueSkillScripts);
        WriteRows("tb_Divergence", divergences);
        WriteRows("tb_Tooltip_String", tooltipStrings);
        WriteRows("tb_Booster", boosters);
        WriteRows("tb_Booster_Script", boosterScripts);
        WriteRows("tb_Monster", monsters);
        WriteRows("tb_Monster_script", monsterScripts);
        // A failed ASSERT ends Start but not the test that called it, so tooltip is then still
        // null in the lines that follow.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(TableRoot(root)));
        // Loads the texts again, because a test may have added some since SetUp. Texts set after
        // Start need another load.
        uiText.Load();
        LoadInGamePanel();
        tooltip = panel->Find<ToolTip_cl>();
        ASSERT_NE(tooltip, nullptr);
    }

    // The object manager with a local player of the level.
    CMyPlayer& AddLocalPlayer(int32_t level)
    {
        // Each call builds a new object manager, so a player returned by an earlier call is gone.
        // The reference stays valid until the next call or until objects is reset.
        objects = std::make_unique<CObjectMng>();
        Testing::MakeLocalPlayer(*objects, 1);
        // The level is held in eight bits, so it has to lie between 0 and 255; 256 would become 0.
        objects->GetMyPlayer()->SetLevel(static_cast<uint8_t>(level));
        return *objects->GetMyPlayer();
    }

    // Reads through the panel, so it can be used only once Start has brought the panel up.
    VScaleformMovieInstance* Movie() const { return MovieOf(*panel); }

    // The calls made on tooltip clip `clip` (0 to 2) and on the panel's root clip.
    std::vector<std::string> Calls(int32_t clip) const { return Describe(Movie()->InvocationsOn(kClips[clip])); }
    std::vector<std::string> PanelCalls() const { return Describe(Movie()->InvocationsOn("InGamePanel")); }
    // Gives the function names in call order, for tests that care about the sequence and not about
    // the arguments.
    std::vector<std::string> FunctionsOn(int32_t clip) const
    {
        std::vector<std::string> names;
        for (const ScaleformInvocation& call : Movie()->InvocationsOn(kClips[clip]))
            names.push_back(call.function);
        return names;
    }
    // The one call of a function on a clip, or "" when there is none.
    std::string CallOf(int32_t clip, const std::string& function) const
    {
        for (const std::string& call : Calls(clip))
            if (call.rfind(function + "(", 0) == 0) return call;
        return {};
    }

    // Calls itself for each element, so nested arrays are spelled out too. An empty array gives
    // "[]", and an array of two texts gives [u"a", u"b"].
    static std::string Describe(const VScaleformValue& value)
    {
        if (!value.IsArray()) return DescribeValue(value);
        std::string text = "[";
        for (uint32_t i = 0; i < value.GetArraySize(); ++i)
        {
            VScaleformValue element;
            value.GetElement(i, element);
            text += (i ? ", " : "") + Describe(element);
        }
        return text + "]";
    }
    static std::vector<std::string> Describe(const std::vector<ScaleformInvocation>& calls)
    {
        std::vector<std::string> texts;
        for (const ScaleformInvocation& call : calls)
        {
            std::string text = call.function + "(";
            for (size_t i = 0; i < call.args.size(); ++i)
                text += (i ? ", " : "") + Describe(call.args[i]);
            texts.push_back(text + ")");
        }
        return texts;
    }

    // A slot of the item record in a container.
    static VUserInterfaceItem Slot(const STItemInfo& record, int32_t containerKind = 2)
    {
        VUserInterfaceItem slot;
        slot.Init(0, 0, -1, record, containerKind, false);
        return slot;
    }
    // A single item with the other fields at their defaults. The server id matters where a test
    // checks which item is on show.
    static STItemInfo Record(int32_t itemId, int64_t serverId = 0)
    {
        STItemInfo record;
        record.itemId = itemId;
        record.serverId = serverId;
        record.count = 1;
        return record;
    }
    static tb_Item ItemRow(int32_t id, uint32_t classify, uint32_t script)
    {
        tb_Item row{};
        row.id = static_cast<uint32_t>(id);
        row.Item_Classify = classify;
        row.Item_Script_ID = script;
        return row;
    }
    // Ids below 1000 are stored 200 higher, so option 5 becomes row 205, while 1000 stays 1000.
    // The name goes into the UI texts under textId, so call this before Start, which loads both.
    void OptionString(int32_t optionId, uint16_t textId, std::u16string name, uint8_t kind = 0)
    {
        tb_Option_String row{};
        row.id = static_cast<uint16_t>(optionId < 1000 ? optionId + 200 : optionId);
        row.textId = textId;
        row.f5_6[0] = kind;
        optionStrings.push_back(row);
        uiStrings[textId] = std::move(name);
    }
    // The default description "0" means none: the tooltip then shows no description section, not
    // even the daily uses.
    void ItemScript(uint32_t id, std::u16string icon, std::u16string name, std::u16string description = u"0")
    {
        tb_item_script row{};
        row.id = id;
        row.iconName = std::move(icon);
        row.itemName = std::move(name);
        row.description = std::move(description);
        scripts.push_back(row);
    }
    void Classify(uint32_t id, uint8_t tabGroup, uint8_t equipType, uint8_t category = 0, uint8_t useKind = 0)
    {
        tb_Item_Classify row{};
        row.id = id;
        row.inventoryKind = tabGroup;
        row.SlotType = equipType;
        row.itemType = category;
        row.useKind = useKind;
        classifies.push_back(row);
    }

    // The template parameter Record hides the helper function of that name inside this method. The
    // record type follows from the vector, so callers name just the table.
    template <class Record> void WriteRows(std::string_view table, const std::vector<Record>& rows)
    {
        if (!rows.empty()) WriteTable<Record>(root, table, rows);
    }

    TempDir root;
    // The in-game panel's own tooltip, once Start has brought the panel up.
    ToolTip_cl* tooltip = nullptr;
    std::unique_ptr<CObjectMng> objects;
    // Start writes these rows out. A test may still read a row here afterwards and hand it to the
    // tooltip, but a change made here then does not reach the loaded tables.
    std::vector<tb_Item> items;
    std::vector<tb_Item_Classify> classifies;
    std::vector<tb_item_script> scripts;
    std::vector<tb_Option_String> optionStrings;
    std::vector<tb_Reinforce> reinforces;
    std::vector<tb_Reinforce_Option> reinforceOptions;
    std::vector<tb_Random_Option> randomOptions;
    std::vector<tb_Socket> sockets;
    std::vector<tb_Item_SetItem> sets;
    std::vector<tb_Skill_Option> skillOptions;
    std::vector<tb_item_Title_Value> titleValues;
    std::vector<tb_Costume_Socket> costumeSockets;
    std::vector<tb_Item_CostumeSet> costumeSets;
    std::vector<tb_Gesture> gestures;
    std::vector<Tb_Broach_Set> broachSets;
    std::vector<tb_Make> makes;
    std::vector<tb_Cultivation> cultivations;
    std::vector<tb_Akashic_Records> cards;
    std::vector<tb_Skill> skills;
    std::vector<tb_Skill_Script> skillScripts;
    std::vector<tb_League_Skill> leagueSkills;
    std::vector<tb_LeagueSkill_Script> leagueSkillScripts;
    std::vector<tb_Divergence> divergences;
    std::vector<tb_Tooltip_String> tooltipStrings;
    std::vector<tb_Booster> boosters;
    std::vector<tb_Booster_Script> boosterScripts;
    std::vector<tb_Monster> monsters;
    std::vector<tb_Monster_script> monsterScripts;
};
} // namespace Testing
