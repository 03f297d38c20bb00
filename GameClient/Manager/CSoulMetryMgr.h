#pragma once
// The collection (soulmetry) manager: its completion-bit index, the player's collections as the server reports
// them (main command 33), and the screen focusing that highlights nearby collection objects inside a maze.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct STSoulMetryInfo;
struct tb_soul_metry;

struct SoulMetryInfo
{
    static constexpr int32_t kPartSlots = 5;
    static constexpr int32_t kCompleted = 1;
    static constexpr int32_t kInProgress = 2;
    static constexpr int32_t kAllPartsCollected = 3;

    const tb_soul_metry* record = nullptr;
    int32_t partCount = 0;
    std::array<int32_t, kPartSlots> parts{}; // 1 when collected
    int32_t state = kInProgress;
    int32_t newFlag = 0; // added during play, until the collection dialog clears it

    uint16_t GetId() const;
};

class CSoulMetryMgr
{
public:
    // The screen focusing's states and the interaction state of a used-up object.
    static constexpr int32_t kFocusStart = 1;
    static constexpr int32_t kFocusEnd = 2;
    static constexpr int32_t kUsedUpState = 8;

    virtual ~CSoulMetryMgr() = default;

    static CSoulMetryMgr& GetInstance();

    // Maps each collection's complete bit to its id (start-up and reset).
    void SetCompleteBit();
    SoulMetryInfo* FindSoulMetry(uint16_t id);
    bool HasNoPartCollected(uint16_t id);
    // The server's completion bitmap: every set bit of a known collection adds it as completed.
    void ReceiveCompleteList(const uint8_t* bytes, size_t count);
    void ReceiveList(const std::vector<STSoulMetryInfo>& records);
    bool AddSoulMetry(const STSoulMetryInfo& record, int32_t newFlag);
    bool UpdateSoulMetry(const STSoulMetryInfo& record);
    SoulMetryInfo* ReceiveComplete(uint16_t id);
    SoulMetryInfo* ClearNewFlag(uint16_t id);
    void ResetSoulMetry();
    int32_t CountReadyToComplete() const;

    // Focus targets are kept by their event object's id and looked up each frame.
    void AddFocusTarget(uint32_t eventObjectId);
    void UpdateScreenFocusing();
    void EndScreenFocusing();

    const std::vector<SoulMetryInfo>& GetCollections() const { return m_collections; }
    const std::map<uint16_t, uint16_t>& GetCompleteBits() const { return m_completeBits; }
    const std::vector<uint32_t>& GetFocusTargets() const { return m_focusTargets; }
    bool IsFocusing() const { return m_focusing != 0; }

private:
    SoulMetryInfo MakeInfo(const tb_soul_metry& record) const;

    std::map<uint16_t, uint16_t> m_completeBits;
    std::vector<SoulMetryInfo> m_collections;
    std::vector<uint32_t> m_focusTargets;
    uint8_t m_focusing = 0;
};
