/*
 * Builds and searches a name index keyed by single characters. Build files the listed items under
 * the characters of their names; Find takes the bucket of one typed character, then drops the
 * names that lack the whole text. Both go through IsSkipped, so a character left out of the index
 * is never used to pick a bucket. The index is a snapshot: a change in the item table shows only
 * after another Build.
 */
#include "GameClient/Manager/CItemNameAutoCompleteManager.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/TableView.h"

#include <algorithm>
#include <array>

namespace
{
// Items of this kind (the item table's eleventh column) never appear in the completions.
constexpr uint8_t kUnlistedKind = 2;
} // namespace

bool CItemNameAutoCompleteManager::IsSkipped(char16_t character)
{
    return (character >= u'1' && character <= u'9') || character == u' ' || character == u'[' || character == u']';
}

void CItemNameAutoCompleteManager::Build()
{
    // Filed entries keep their old names, so without this a rebuild would leave stale ones.
    Clear();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    for (const tb_Item& item : tables->GetTable<tb_Item>())
    {
        if (item.f11 == kUnlistedKind) continue;
        const tb_item_script* script = tables->FindItemScript(item.Item_Script_ID);
        if (!script) continue;
        const std::u16string& name = script->itemName;
        for (const char16_t character : name)
        {
            if (IsSkipped(character)) continue;
            const char16_t key[] = {character, u'\0'};
            AddIndexEntry(key, static_cast<int32_t>(item.id), name.c_str());
        }
    }
}

void CItemNameAutoCompleteManager::Clear()
{
    m_index.clear();
}

void CItemNameAutoCompleteManager::AddIndexEntry(const char16_t* key, int32_t itemId, const char16_t* name)
{
    if (!key || !name) return;
    // A repeated letter changes nothing: "banana" reaches the bucket of "a" three times and is
    // filed there once.
    m_index[key].try_emplace(itemId, name);
}

void CItemNameAutoCompleteManager::CollectBucket(const char16_t* key, NameMap& result) const
{
    if (!key) return;
    const auto bucket = m_index.find(key);
    if (bucket == m_index.end()) return;
    for (const auto& [id, name] : bucket->second)
        if (!name.empty()) result.try_emplace(id, name);
}

void CItemNameAutoCompleteManager::Find(const char16_t* text, NameMap& result) const
{
    result.clear();
    if (!text || !*text) return;
    std::array<char16_t, kSearchLength + 1> buffer{};
    size_t length = 0;
    while (length < kSearchLength && text[length]) buffer[length] = text[length], ++length;
    const std::u16string search(buffer.data(), length);
    const auto first = std::find_if_not(search.begin(), search.end(), IsSkipped);
    if (first == search.end()) return;
    const char16_t key[] = {*first, u'\0'};
    CollectBucket(key, result);
    // The search text still holds its skipped characters: "[A] Ring" picks the bucket of "A", then
    // keeps only names containing "[A] Ring" exactly.
    std::erase_if(result, [&search](const auto& entry) { return entry.second.find(search) == std::u16string::npos; });
}

bool CItemNameAutoCompleteManager::HasItem(const NameMap& map, int32_t itemId)
{
    return !map.empty() && map.contains(itemId);
}
