#pragma once
// The contents the server switches on and off for every player: fourteen switch bytes, option ids 0 to 13 in the
// order the server sends them. Every feature that hides or refuses a switched-off content asks for its switch;
// the dialogs and HUD widgets that listen to a switch are told at once when it changes.
#include <array>
#include <cstdint>
#include <map>

class IServerOptionView;

class CServerOptionManager
{
public:
    static constexpr int32_t kOptionCount = 14;
    // The switches the program itself acts on.
    static constexpr int32_t kAttendanceOption = 0;
    static constexpr int32_t kPasswordOption = 1;
    static constexpr int32_t kPvPOption = 2;
    static constexpr int32_t kRaidOption = 3;
    static constexpr int32_t kCashShopOption = 4;
    static constexpr int32_t kExchangeOption = 11;
    static constexpr int32_t kBattleOperationOption = 13;

    virtual ~CServerOptionManager() = default;

    static CServerOptionManager& GetInstance();
    void SetView(IServerOptionView* view);

    // Every switch on until the server says otherwise; the listeners stay.
    void Init();
    void Release();
    // The switch's value; 0 (off) for an id without a value.
    uint8_t GetServerOption(int32_t optionId) const;
    // The server's fourteen switches in id order: each that changed is told to its listeners before the next.
    void ApplyServerOptions(const std::array<uint8_t, kOptionCount>& values);
    bool IsLoaded() const { return m_loaded != 0; }

    // A dialog type, or a HUD widget index, is registered once per option.
    void AddListener(int32_t optionId, int32_t dialogType);
    void AddHudListener(int32_t optionId, int32_t widgetIndex);
    void NotifyChanged(int32_t optionId);
    // Forgets every listener, for a start without any window (the listeners otherwise live as long as the process).
    void ClearListeners();

private:
    IServerOptionView& View() const;
    void ApplyPvPSwitch(uint8_t value) const;
    void RequestExchangeLists() const;

    std::map<int32_t, uint8_t> m_values;
    std::multimap<int32_t, int32_t> m_dialogListeners;
    std::multimap<int32_t, int32_t> m_hudListeners;
    uint8_t m_loaded = 0;
    IServerOptionView* m_view = nullptr;
};
