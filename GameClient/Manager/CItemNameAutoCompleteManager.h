#pragma once
// The item-name index behind the exchange search box: every item name is filed under each of its characters,
// so that the names containing a typed text are found by walking one bucket instead of every item.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class CItemNameAutoCompleteManager
{
public:
    // Item id to name, in ascending id order: a bucket of the index and the result of a search.
    using NameMap = std::map<int32_t, std::u16string>;
    // The search box's buffer holds 64 characters with the terminator: longer texts are cut to 63.
    static constexpr size_t kSearchLength = 63;

    virtual ~CItemNameAutoCompleteManager() = default;

    static CItemNameAutoCompleteManager& GetInstance();

    // Empties the index and files every item of the item table by each character of its name.
    void Build();
    void Clear();
    // Puts the item into the key character's bucket; an item already there keeps its name. Null texts do
    // nothing.
    void AddIndexEntry(const char16_t* key, int32_t itemId, const char16_t* name);
    // The items whose names contain the whole text, found through the bucket of its first character that
    // counts; empty for a null or empty text or one of nothing but skipped characters.
    void Find(const char16_t* text, NameMap& result) const;
    // Adds the bucket's items with a name that are not in the result yet.
    void CollectBucket(const char16_t* key, NameMap& result) const;
    static bool HasItem(const NameMap& map, int32_t itemId);
    // The digits 1 to 9, the space and the square brackets are neither indexed nor looked up.
    static bool IsSkipped(char16_t character);
    size_t GetBucketCount() const { return m_index.size(); }

private:
    std::map<std::u16string, NameMap> m_index;
};
