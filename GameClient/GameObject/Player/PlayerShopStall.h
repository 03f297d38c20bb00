#pragma once
// A player's personal shop as its stall shows it: the shop's state and title from the received shop block, and
// whether the stall object that stands in the player's place has been made. The player makes the stall, fades
// between the two and fills the plates.
#include <cstddef>
#include <cstdint>
#include <string>

class PlayerShopStall
{
public:
    static constexpr uint8_t kPreparing = 1;
    static constexpr uint8_t kSelling = 2;

    // The received shop block: its state and its title, cut to 20 characters.
    void SetInfo(uint8_t state, const std::u16string& title);
    uint8_t GetState() const { return m_state; }
    const std::u16string& GetTitle() const { return m_title; }
    // Any state but 0 and 255.
    bool IsPersonalShopOpen() const;
    bool IsPersonalShopSelling() const { return m_state == kSelling; }
    // Preparing or selling: the stall's plate shows instead of the player's.
    bool ShowsPlate() const;
    // A shop without a plate keeps no title.
    void ForgetTitle() { m_title.clear(); }

    // The stall object stands; the object manager forgets it with its player.
    void MarkStallMade() { m_hasStall = true; }
    void ClearShopStallObject() { m_hasStall = false; }
    bool HasStall() const { return m_hasStall; }

private:
    static constexpr size_t kTitleLength = 20;
    static constexpr uint8_t kClosed = 255;

    uint8_t m_state = 0;
    std::u16string m_title;
    bool m_hasStall = false;
};
