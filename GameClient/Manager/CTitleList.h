#pragma once
// The local character's titles: one entry per title of the title table that the character's class may hold,
// with its name, its state (not open, open, owned) and the texts of its options, by title id and sorted for the
// title dialog (owned first, each group by the table's order), and the four titles the character wears.
#include "GameClient/GameObject/Player/IEquippedTitles.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct tb_Title_Info;

class CTitleList : public IEquippedTitles
{
public:
    static constexpr int32_t kNotOpen = 0;
    static constexpr int32_t kOpen = 1;
    static constexpr int32_t kOwned = 2;
    static constexpr size_t kOptionSlots = 5;

    struct TitleOption
    {
        int32_t kind = 0;
        int32_t statId = 0;
        float value = 0.0f;
    };
    struct TitleInfo
    {
        const tb_Title_Info* row = nullptr;
        std::array<TitleOption, kOptionSlots> options{};
        std::u16string name;
        std::vector<std::u16string> descriptions;
        int32_t state = kNotOpen;
        int32_t kept = 0;
        int32_t order = 0;
    };
    // The title-load message's two lists: owned titles and open ones.
    struct LoadRecord
    {
        std::vector<int32_t> owned;
        std::vector<int32_t> open;
    };
    // What the list reads from above it, handed in by start-up: a UI text by id, and a UI text with "{0}"
    // filled by a number.
    struct Services
    {
        std::function<std::u16string(uint16_t textId)> text;
        std::function<std::u16string(uint16_t textId, int32_t number)> formatNumber;
    };

    static CTitleList& GetInstance();
    void SetServices(Services services) { m_services = std::move(services); }

    // Builds the entries of the local player's class from the title table and sets the states of the two
    // lists (nothing without a local player).
    void Load(const LoadRecord& record);
    // Whether the list was loaded since it was last cleared.
    bool IsLoaded() const { return m_loaded != 0; }
    // Null for an id that is not in the list.
    const TitleInfo* GetTitle(int32_t titleId) const;
    void SetTitleState(int32_t titleId, int32_t state);
    // Owned titles first, each group by the table's order.
    void Sort();
    // The message's order: effect title 1, effect title 2, display title 1, display title 2.
    void SetEquippedTitles(const std::array<int32_t, 4>& record);
    // The title is no longer owned: its state becomes 0 and every worn slot holding it becomes 0.
    void RemoveTitle(int32_t titleId);
    // Deletes every entry; the worn titles stay.
    void Clear();

    const std::vector<TitleInfo*>& GetSortedTitles() const { return m_sorted; }
    int32_t GetDisplayTitle(int32_t index) const override { return index == 0 ? m_displayTitle1 : m_displayTitle2; }
    int32_t GetEffectTitle(int32_t index) const { return index == 0 ? m_effectTitle1 : m_effectTitle2; }

private:
    // The text of an option, as it comes (even empty); none for an option of the undescribed kind.
    std::optional<std::u16string> DescribeOption(const TitleOption& option) const;

    uint8_t m_loaded = 0;
    std::map<int32_t, std::unique_ptr<TitleInfo>> m_titles;
    std::vector<TitleInfo*> m_sorted;
    int32_t m_displayTitle1 = 0;
    int32_t m_displayTitle2 = 0;
    int32_t m_effectTitle1 = 0;
    int32_t m_effectTitle2 = 0;
    Services m_services;
};
