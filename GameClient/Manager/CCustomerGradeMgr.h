#pragma once
// The player's credit with the shop NPCs and the purchase counts of NPC shops: per credit key the NPC's grade,
// points and count; the six price-reduction rates of the benefits applied last; the shop items whose purchase
// limit a benefit doubles; and the chat notices of a credit change.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

struct tb_Customer_Grade;

// One credit NPC's standing.
struct NpcCreditInfo
{
    int32_t npcRowId = 0;
    int32_t creditPoints = 0;
    int16_t creditCount = 0;
    uint8_t grade = 0;
};

// A credit record of the credit messages.
struct NpcCreditRecord
{
    int32_t creditKey = 0;
    uint8_t grade = 0;
    int32_t creditPoints = 0;
    int16_t creditCount = 0;
    int64_t value = 0;
};

// A shop item's purchases, and whether a benefit doubles its limit.
struct ShopItemCount
{
    int16_t count = 0;
    uint8_t bonus = 0;
};

class CCustomerGradeMgr
{
public:
    static constexpr int32_t kBenefitKinds = 6;
    static constexpr uint8_t kTopGrade = 5;
    // The benefit kind that doubles shop items' purchase limits.
    static constexpr uint8_t kPurchaseLimitKind = 8;

    // What the manager asks of the layers above it, handed in by start-up: whether the chat window exists, a chat
    // notice (the UI text with "{0}" the NPC name and "{1}" a value, posted when not empty) and a help pop-up
    // shown once.
    struct Services
    {
        std::function<bool()> hasChatWindow;
        std::function<void(uint16_t textId, const std::u16string& npcName, const std::u16string& value)> notify;
        std::function<void(int32_t popupId)> showHelpPopupOnce;
    };

    virtual ~CCustomerGradeMgr() = default;

    static CCustomerGradeMgr& GetInstance();
    void SetServices(Services services) { m_services = std::move(services); }

    // One record per credit key of the grade table, named by the first NPC of that key.
    void Load();
    // Empties the credit map and both shop maps; the rates stay.
    void Clear();
    const NpcCreditInfo* GetNpcCredit(int32_t creditKey) const;
    // The grade row key x 10 + grade; grade -1 is the record's next grade (at most 5). Null without a record or
    // a row.
    const tb_Customer_Grade* GetGradeInfo(int32_t creditKey, int32_t grade) const;
    // Whether the credit count has reached the next grade's count limit (plus league skill 5).
    bool IsGradeReached(int32_t creditKey) const;
    // Applies a credit record: its values, the rates and purchase-limit benefits of its grade, and, when
    // notifying, the notices of a higher count, a higher grade and a reached next grade.
    void OnNpcCredit(int32_t creditKey, const NpcCreditRecord& record, bool notify);
    void ResetCreditCounts();
    // Zeroes every record (the NPC row ids stay), empties the first shop map and zeroes the rates.
    void ResetAll();
    // 0 for kind 0 or above 6; else the rate of the kind (kind 1 with league skill 6 x 100 added) / 10000.
    float GetDiscountRate(int32_t kind) const;
    // The cost less its discount, never below 0.
    int32_t ApplyDiscount(int32_t kind, int32_t cost) const;

    const ShopItemCount* GetShopItemCount(int32_t shopItemId) const;
    const ShopItemCount* GetShopItemCountEx(int32_t shopItemId) const;
    void SetShopItemCount(int32_t shopItemId, int16_t count);
    void SetShopItemCountEx(int32_t shopItemId, int16_t count);
    void ResetShopItemCounts();
    void ResetShopItemCountsEx();

private:
    void ApplyBenefits(const tb_Customer_Grade& row);
    void PostNotices(const NpcCreditInfo& before, const NpcCreditInfo& after, int32_t creditKey) const;

    std::map<int32_t, NpcCreditInfo> m_credits;
    std::array<uint16_t, kBenefitKinds + 1> m_rates{};
    std::map<int32_t, ShopItemCount> m_shopCounts;
    std::map<int32_t, ShopItemCount> m_shopCountsEx;
    Services m_services;
};
