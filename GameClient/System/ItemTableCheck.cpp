/*
 * Walks the item table and looks up, for each item, the script, classify, roll-up item and model
 * it refers to, and the files that the script and model records name. Collect lets the check
 * functions append their findings to four lists, FormatReport turns the lists into text, and Run
 * times the walk, writes the report and opens it. The checks share only these lists, so one item
 * can appear in several of them, and a missing record ends that one check, not the walk.
 */
#include "GameClient/System/ItemTableCheck.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/Shell.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <cstdio>
#include <memory>

namespace
{
// From this slot type upwards, a reference to a missing model record is not reported.
constexpr uint8_t kFirstSlotTypeWithoutModel = 24;
constexpr const char* kSeparator = "\n\n-------------------------------------------------------\n\n";

bool HasName(const std::u16string& name)
{
    // A one-character name counts as no name, just like an empty one, so no file is looked for.
    return name.size() > 1;
}

bool FileExists(const std::string& path)
{
    return Vision::File.Exists(path);
}

// Adds the path with the first extension when neither extension finds a file.
bool AddWhenMissing(std::vector<ItemTableCheck::Line>& list, uint32_t itemId, const std::u16string& name,
                    const char* firstExtension, const char* secondExtension, const char* listedExtension)
{
    // Table names come without an extension: a model "a/b" is tried as "a/b.model" and then
    // "a/b.dds", and either file is enough.
    const std::string base = OS::Utf16ToUtf8(name);
    if (FileExists(base + firstExtension) || FileExists(base + secondExtension)) return false;
    // The reported extension is a separate argument because it need not be the first one tried: an
    // animation is tried as ".anim", then ".xml", and reported as ".xml".
    list.push_back({itemId, base + listedExtension});
    return true;
}

void CheckIcon(const GameTableManager& tables, const tb_Item& item, ItemTableCheck::Lists& lists)
{
    // An id of 0 means that the item refers to no script, which is not a finding.
    if (item.Item_Script_ID == 0) return;
    const tb_item_script* script = tables.Find<tb_item_script>(item.Item_Script_ID);
    if (!script)
    {
        lists.icons.push_back({item.id, OS::Format("Item_Script_ID is not exist>> %d", item.Item_Script_ID)});
        return;
    }
    if (!HasName(script->iconName)) return;
    const std::string path = "GUI/" + OS::Utf16ToUtf8(script->iconName) + ".png";
    if (!FileExists(path)) lists.icons.push_back({item.id, path});
}

void CheckClassify(const GameTableManager& tables, const tb_Item& item, ItemTableCheck::Lists& lists)
{
    if (item.Item_Classify != 0 && !tables.Find<tb_Item_Classify>(item.Item_Classify))
        lists.classifies.push_back({item.id, OS::Format("Item_Classify is not exist>> %d", item.Item_Classify)});
}

void CheckRollup(const GameTableManager& tables, const tb_Item& item, ItemTableCheck::Lists& lists)
{
    // Alter values 0 and 1 count as "no roll-up item", so the lookup starts at 2.
    if (item.Alter <= 1) return;
    const tb_Item* rollup = tables.Find<tb_Item>(item.Alter);
    if (!rollup)
    {
        lists.rollups.push_back(
            {item.id, OS::Format("Rollup Item is not exist>> %d / Alter : %d", item.id, item.Alter)});
        return;
    }
    // The tests below add at most one line per item. An item without its own classify record skips
    // the slot comparison; CheckClassify has already listed it if its id is not 0. An item 500
    // whose Alter is 500 finds itself, compares equal slot types and so reaches the last test.
    const tb_Item_Classify* rollupClassify = tables.Find<tb_Item_Classify>(rollup->Item_Classify);
    const tb_Item_Classify* ownClassify = tables.Find<tb_Item_Classify>(item.Item_Classify);
    if (!rollupClassify)
        lists.rollups.push_back(
            {item.id, OS::Format("Rollup Item's Item_Classify is not exist>> %d", rollup->Item_Classify)});
    else if (ownClassify && ownClassify->SlotType != rollupClassify->SlotType)
        lists.rollups.push_back({item.id, OS::Format("Rollup Item's SlotType is different.>> %d(%d) != %d(%d)", item.id,
                                                     ownClassify->SlotType, item.Alter, rollupClassify->SlotType)});
    else if (item.id == item.Alter)
        lists.rollups.push_back(
            {item.id, OS::Format("Rollup Item's ID is equal to original item ID.>> %d(%d)", item.id, item.Alter)});
}

void CheckModel(const GameTableManager& tables, const tb_Item& item, ItemTableCheck::Lists& lists)
{
    if (item.Item_Model_ID == 0) return;
    const tb_item_model* model = tables.Find<tb_item_model>(item.Item_Model_ID);
    if (!model)
    {
        const tb_Item_Classify* classify = tables.Find<tb_Item_Classify>(item.Item_Classify);
        // Without a classify record the slot type counts as 0, which is below 24, so the missing
        // model is still reported; with slot type 30 it would be left out.
        const int32_t slotType = classify ? classify->SlotType : 0;
        if (slotType < kFirstSlotTypeWithoutModel)
            lists.models.push_back(
                {item.id, OS::Format("Item_Model_ID is not exist>> %d / SlotType : %d", item.Item_Model_ID, slotType)});
        return;
    }
    // This is also false when there is no first name, so the second model is then still checked.
    // Once the first is reported, the second is not looked at, which leaves at most one model line
    // and one animation line per item.
    const bool firstMissing = HasName(model->modelName) &&
                              AddWhenMissing(lists.models, item.id, model->modelName, ".model", ".dds", ".model");
    if (!firstMissing && HasName(model->secondModelName))
        AddWhenMissing(lists.models, item.id, model->secondModelName, ".model", ".dds", ".model");
    if (HasName(model->animationName))
        AddWhenMissing(lists.models, item.id, model->animationName, ".anim", ".xml", ".xml");
}

void AppendSection(std::string& report, const char* title, const std::vector<ItemTableCheck::Line>& lines)
{
    // An empty list still gets its heading, with a count of 0.
    report += OS::Format("%s>>> Count : %d\n\n", title, static_cast<int32_t>(lines.size()));
    for (const ItemTableCheck::Line& line : lines)
        report += OS::Format("%d\t: %s\n", line.itemId, line.text.c_str());
}
} // namespace

ItemTableCheck::Lists ItemTableCheck::Collect(const GameTableManager& tables)
{
    Lists lists;
    for (const tb_Item& item : tables.GetTable<tb_Item>())
    {
        CheckIcon(tables, item, lists);
        CheckClassify(tables, item, lists);
        CheckRollup(tables, item, lists);
        CheckModel(tables, item, lists);
    }
    return lists;
}

std::string ItemTableCheck::FormatReport(const Lists& lists)
{
    std::string report;
    AppendSection(report, "Icon Missing List", lists.icons);
    report += kSeparator;
    AppendSection(report, "Model Missing List", lists.models);
    report += kSeparator;
    AppendSection(report, "Consume InvenType List", lists.classifies);
    report += kSeparator;
    AppendSection(report, "Rollup Item List", lists.rollups);
    return report;
}

std::string ItemTableCheck::Run(const GameTableManager& tables, const std::string& dataRoot)
{
    const uint32_t start = OS::GetTickCount();
    CDebugLog::GetInstance()->ShowLog(
        0, "======================= OnCheckItemTable() dwStartTime:%d ==========================", start);
    // Only the walk lies between the two tick readings, so the logged duration leaves out
    // formatting and writing the report.
    const Lists lists = Collect(tables);
    const uint32_t end = OS::GetTickCount();
    CDebugLog::GetInstance()->ShowLog(
        0, "======================= OnCheckItemTable() dwEndtTime:%d, duration time:%d ==========================", end,
        OS::TicksElapsed(start, end));
    const OS::SystemTime now = OS::GetLocalTime();
    // Padding to two digits, as in "03" for month 3, keeps the file names in time order. A second
    // run within the same second gets the same name and overwrites the report.
    const std::string path = OS::Format("%s/ItemTable_MissingData_%d_%02d_%02d_%02d_%02d_%02d.txt", dataRoot.c_str(),
                                        now.year, now.month, now.day, now.hour, now.minute, now.second);
    // The pointer calls fclose when it goes out of scope, but not when fopen failed and left it
    // null.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wt"), &std::fclose);
    if (file)
    {
        const std::string report = FormatReport(lists);
        std::fwrite(report.data(), 1, report.size(), file.get());
    }
    else
        CDebugLog::GetInstance()->ShowLog(0, "OnCheckItemTable>> Cannot write report(%s)", path.c_str());
    OS::ShellExecute("open", "notepad.exe", path, OS::kSwShowNormal);
    return path;
}
