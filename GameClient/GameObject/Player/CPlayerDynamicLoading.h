#pragma once
// The background load of the files behind one item id (above 100000) or one character-part id: it owns one
// loader per model or texture file, the item's sub-model parts included, and advances one of them by one step
// per poll, so that sets load one after another without waiting anywhere.
#include "GameClient/GameObject/CGameEntityDynamicLoading.h"

#include <cstdint>
#include <string>
#include <vector>

class IVResourceCreator;

class CPlayerDynamicLoading
{
public:
    static constexpr int32_t kKindNone = 0;
    static constexpr int32_t kKindItem = 1;
    static constexpr int32_t kKindPart = 2;
    static constexpr int32_t kFirstItemId = 100001;
    // A table's file name of one character or less names no file.
    static bool NamesAFile(const std::u16string& name) { return name.size() > 1; }

    CPlayerDynamicLoading(int32_t id, uint8_t itemType);
    virtual ~CPlayerDynamicLoading();
    CPlayerDynamicLoading(const CPlayerDynamicLoading&) = delete;
    CPlayerDynamicLoading& operator=(const CPlayerDynamicLoading&) = delete;

    // False when the records behind the id are missing.
    bool Prepare(IVResourceCreator* creator);
    bool AddItemLoaders(uint32_t itemId);
    // True once every loader has finished or stopped; then the finish time is the engine timer's.
    bool Poll(float dt);

    int32_t GetID() const { return m_iID; }
    int32_t GetKind() const { return m_iKind; }
    uint8_t GetItemType() const { return m_byItemType; }
    bool IsDone() const { return m_bDone != 0; }
    float GetFinishTime() const { return m_fFinishTime; }
    const std::vector<VSmartPtr<CGameEntityDynamicLoading>>& GetLoaders() const { return m_Loaders; }
    // A scene reset cancels the load; the object manager then deletes it.
    void Cancel() { m_bCancelled = true; }
    bool IsCancelled() const { return m_bCancelled; }

private:
    void AddLoader(const std::u16string& file, bool texture);

    int32_t m_iKind = kKindNone;
    IVResourceCreator* m_pResourceCreator = nullptr;
    uint8_t m_bDone = 0;
    int32_t m_iID;
    uint8_t m_byItemType;
    std::vector<VSmartPtr<CGameEntityDynamicLoading>> m_Loaders;
    float m_fFinishTime = 0.0f;
    bool m_bCancelled = false;
};
