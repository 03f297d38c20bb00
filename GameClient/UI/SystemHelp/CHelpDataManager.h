#pragma once
// Which help topics the player has been pointed to and which ones the player has read, per character. An alarm
// topic waits in one of 22 alarm slots until the game reaches the moment the slot stands for; then it is raised,
// shown by the minimap's help alarm, and waits for the player to read it in the help dialog. Raised and read
// states last from one run to the next in the character's "Helper.dat" in the user-data folder, one key per
// change.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct tb_Help;

class CHelpDataManager
{
public:
    static constexpr int32_t kSlotCount = 22;
    static constexpr int32_t kDialogTypeCount = 97;
    static constexpr int32_t kStateNotMet = 0;
    static constexpr int32_t kStateArmed = 1;
    static constexpr int32_t kStateRaised = 2;
    static constexpr int32_t kStateRead = 3;
    static constexpr const char* kSection = "Help Data";

    struct HelpStateEntry
    {
        const tb_Help* row = nullptr;
        int32_t state = kStateNotMet;
    };

    virtual ~CHelpDataManager() = default;

    static CHelpDataManager& GetInstance();

    bool AllocateSlots();
    void Release();
    // Drops every topic and hides the minimap's help alarm.
    void Reset();
    // Entering the game: every topic with its stored state for the local character; false without one.
    bool Load();
    // The moment of an alarm slot: raises the topic waiting there; false when none waits.
    bool CompleteHelpAlarm(int32_t slot);
    const HelpStateEntry* FindEntry(int32_t helpId) const;
    // The player opened a topic in the help dialog: a raised topic becomes read.
    void MarkHelpRead(int32_t helpId);
    // Opens the help window at the topic (0: the newest raised one); nothing while the player is missing or dead.
    void OpenHelpDialog(int32_t helpId) const;
    // The help button of an in-game dialog type: the window at that dialog's topic, when it has one.
    void OpenHelpForDialog(int32_t dialogType) const;

    const std::map<int32_t, HelpStateEntry>& GetEntries() const { return m_entries; }
    const std::vector<int32_t>& GetRaised() const { return m_raised; }
    // The help topic of an in-game dialog type, 0 when it has none.
    int32_t GetDialogHelpId(int32_t dialogType) const;
    // The local character's state file; empty without a local player.
    static std::string StateFilePath();

private:
    void WriteState(int32_t helpId, int32_t state) const;
    // The minimap's alarm after a change: shown with the count and the topic, or hidden when nothing is raised.
    void ShowAlarm(int32_t newestHelpId) const;

    std::map<int32_t, HelpStateEntry> m_entries;
    std::vector<int32_t> m_raised;
    std::array<int32_t, kSlotCount> m_slotHelpIds{};
    std::array<bool, kSlotCount> m_slotArmed{};
    std::array<int32_t, kDialogTypeCount> m_dialogHelpIds{};
    std::array<bool, kDialogTypeCount> m_dialogHasHelp{};
};
