#pragma once
// The options the server switches on and off: fourteen switch bytes, option ids 0 to 13 in the order the server
// sends them (option 1 turns the second password of the character select on).
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <array>
#include <cstddef>
#include <cstdint>

class CServerOptionManager
{
public:
    static constexpr int32_t kOptionCount = 14;
    // The options the program asks for: the character select's second password, the cash shop, the exchange.
    static constexpr int32_t kPasswordOption = 1;
    static constexpr int32_t kCashShopOption = 4;
    static constexpr int32_t kExchangeOption = 11;

    virtual ~CServerOptionManager() = default;

    static CServerOptionManager& GetInstance();

    void Init();
    void Release();
    // 0 for an id outside 0 to 13 and before the server sent its options.
    uint8_t GetServerOption(int32_t optionId) const;
    void ApplyServerOptions(const std::array<uint8_t, kOptionCount>& switches) { m_switches = switches; }

private:
    std::array<uint8_t, kOptionCount> m_switches{};
};
