#pragma once
// How often the player has used each kind of limited-use item today, as the server counts it, and the time
// left until the daily reset at 09:00 local time of the server clock.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

// One use kind's count (the use kind of an item is its classification's use-kind column).
struct ItemUseInfo
{
    int32_t useKind = 0;
    uint8_t useCount = 0;
    int64_t value = 0;
};

class CGameItemUseInfoManager
{
public:
    // The reset text's UI texts: "{0}" hours left, or under an hour.
    static constexpr uint16_t kHoursLeftText = 49603;
    static constexpr uint16_t kUnderAnHourText = 49602;

    virtual ~CGameItemUseInfoManager() = default;

    static CGameItemUseInfoManager& GetInstance();

    // What the manager reads from above it, handed in by start-up: the server clock in seconds (0 while it is
    // not set) and the UI text of an id with its "{0}" filled.
    struct Services
    {
        std::function<int64_t()> serverClock;
        std::function<std::u16string(uint16_t textId, const std::u16string& value)> formatText;
    };
    void SetServices(Services services) { m_services = std::move(services); }

    // A record of a kind already kept takes the new count and value; another is copied in. Null does nothing.
    void SetUseInfo(const ItemUseInfo* record);
    void Clear();
    // Null when the kind has no record.
    const ItemUseInfo* GetUseInfo(int32_t useKind) const;
    // Whole hours until the next reset; 0 while the server clock is not set.
    int64_t GetHoursUntilReset() const;
    // The server clock in seconds since 1970; 0 while it is not known.
    int64_t GetServerTime() const { return ServerTime(); }
    // Writes the reset text into the buffer (cut to fit, always terminated) when the server clock is set and
    // the buffer is not null; otherwise leaves it untouched.
    void GetResetTimeText(char16_t* buffer, size_t size) const;

private:
    // The reset text itself; empty while the server clock is not set.
    std::u16string ResetTimeText() const;
    int64_t ServerTime() const { return m_services.serverClock ? m_services.serverClock() : 0; }

    std::map<int32_t, std::unique_ptr<ItemUseInfo>> m_records;
    Services m_services;
};
