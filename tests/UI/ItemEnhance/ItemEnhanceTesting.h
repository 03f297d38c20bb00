#pragma once
// What the tests of the enhancement windows share: the UI sounds as the windows ask for them, item records and
// their rows, and the inventory of the real panel to put them in.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"

namespace Testing
{
// Records the sounds asked for while it is installed, by name and variant.
class UISoundLog final : public IUISoundPlayer
{
public:
    using Sounds = std::vector<std::pair<std::string, int32_t>>;
    UISoundLog() : m_previous(IUISoundPlayer::Get()) { IUISoundPlayer::Install(this); }
    ~UISoundLog() override { IUISoundPlayer::Install(m_previous); }
    UISoundLog(const UISoundLog&) = delete;
    UISoundLog& operator=(const UISoundLog&) = delete;
    void PlayButtonSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayActSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayInSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    // A stopped sound is logged as "stop " and its name.
    void StopActSound(const std::string& name) override { played.emplace_back("stop " + name, 0); }
    Sounds Take() { return std::exchange(played, {}); }
    Sounds played;

private:
    IUISoundPlayer* m_previous = nullptr;
};

inline STItemInfo ItemRecord(int32_t itemId, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = count;
    return item;
}

// An item row of the classification and grade whose script row is its own id.
inline tb_Item EnhanceItemRow(uint32_t id, uint32_t classifyId, uint8_t grade = 0)
{
    tb_Item row;
    row.id = id;
    row.Item_Classify = classifyId;
    row.grade = grade;
    row.maxStack = 99;
    row.Item_Script_ID = id;
    return row;
}

inline tb_item_script EnhanceScriptRow(uint32_t id, const std::u16string& name, const std::u16string& icon)
{
    tb_item_script row;
    row.id = id;
    row.itemName = name;
    row.iconName = icon;
    return row;
}

inline tb_Item_Classify EnhanceClassifyRow(uint32_t id, uint8_t useKind = 0, uint8_t itemType = 0)
{
    tb_Item_Classify row;
    row.id = id;
    row.useKind = useKind;
    row.itemType = itemType;
    return row;
}
} // namespace Testing
