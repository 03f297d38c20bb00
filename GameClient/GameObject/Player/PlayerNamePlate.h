#pragma once
// What a player's name plate shows beside its name, as the player last received it: the name's number in the
// mazes that number their players, the league (id, name and the image names of its two marks), the two titles,
// the echelon with its value, and the plate as it was last built; in player-fight areas also the overhead entry's
// flag, its pair of values and its two gauges. The player builds the plate from it and fills the head-up display.
#include <array>
#include <cstdint>
#include <string>

class PlayerNamePlate
{
public:
    // Display modes of the league name, the titles and the echelon icon: 0 for everyone, 1 only for the local
    // player's own side, 2 never. Process-wide, set by the options.
    struct NameTagModes
    {
        int32_t league = 0;
        int32_t title = 0;
        int32_t echelon = 0;
    };
    static void SetNameTagModes(const NameTagModes& modes);
    static const NameTagModes& GetNameTagModes();
    struct NameTag
    {
        std::u16string name;
        // 0 the local player, 2 its party, 1 anyone else.
        int32_t relation = 1;
        std::array<std::u16string, 2> titles;
        std::string echelonIcon;
        std::u16string league;
        std::array<std::u16string, 2> marks;
    };
    // The image names of a league's two marks from its mark word: the low 16 bits name the symbol's
    // tb_League_Mark row, the high 16 bits the background's, each image with ".png"; a missing row gives no name.
    static std::array<std::u16string, 2> LeagueMarkImages(uint32_t markWord);
    // The name, followed by " (number)" in the mazes that number their players.
    static std::u16string NameTagText(const std::u16string& name, int32_t number, bool numbered);

    void SetNameNumber(int32_t number) { m_nameNumber = number; }
    int32_t GetNameNumber() const { return m_nameNumber; }
    // The league id and name and the image names of the league's symbol and background marks.
    void SetLeague(int32_t leagueId, const std::u16string& leagueName, const std::array<std::u16string, 2>& marks);
    int32_t GetLeagueId() const { return m_leagueId; }
    const std::u16string& GetLeagueName() const { return m_leagueName; }
    const std::array<std::u16string, 2>& GetLeagueMarks() const { return m_leagueMarks; }
    void SetTitles(int32_t titleId, int32_t secondTitle);
    int32_t GetTitleId() const { return m_titleId; }
    int32_t GetSecondTitle() const { return m_secondTitle; }
    // A tb_Echelon id, 0 for none.
    void SetEchelon(uint8_t echelon) { m_echelon = echelon; }
    uint8_t GetEchelon() const { return m_echelon; }
    // The value the record gives with the echelon, kept as it comes.
    void SetEchelonValue(int32_t value) { m_echelonValue = value; }
    int32_t GetEchelonValue() const { return m_echelonValue; }
    // The plate as it was last built.
    void SetNameTag(const NameTag& tag) { m_nameTag = tag; }
    const NameTag& GetNameTag() const { return m_nameTag; }

    // The overhead entry of the player-fight areas: the flag (1 there, 0 elsewhere), the pair of values of the
    // fight and the two gauges (full at 1.0).
    void SetHeadUpFlag(uint8_t flag) { m_headUpFlag = flag; }
    uint8_t GetHeadUpFlag() const { return m_headUpFlag; }
    void SetHeadUpValues(int32_t first, int32_t second) { m_headUpValues = {first, second}; }
    const std::array<int32_t, 2>& GetHeadUpValues() const { return m_headUpValues; }
    void SetHeadUpGauges(float first, float second) { m_headUpGauges = {first, second}; }
    const std::array<float, 2>& GetHeadUpGauges() const { return m_headUpGauges; }

private:
    int32_t m_nameNumber = 0;
    int32_t m_leagueId = 0;
    std::u16string m_leagueName;
    std::array<std::u16string, 2> m_leagueMarks;
    int32_t m_titleId = 0;
    int32_t m_secondTitle = 0;
    uint8_t m_echelon = 0;
    int32_t m_echelonValue = 0;
    NameTag m_nameTag;
    uint8_t m_headUpFlag = 0;
    std::array<int32_t, 2> m_headUpValues{};
    std::array<float, 2> m_headUpGauges{};
};
