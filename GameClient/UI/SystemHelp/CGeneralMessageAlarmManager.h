#pragma once
// The general message alarms: short notices with a title and a text that the HUD's alarm bar
// (GeneralMessageAlarmUI_cl) first announces in its message box and then keeps as an icon until the player clicks
// it. Every alarm has a type, a tb_MessageNotifyer row that gives its texts, its icon, whether it may make room
// for others, whether its type keeps one icon, and the dialog a click opens. Producers queue alarms; the play
// scene shows the queue, one a frame, while nothing blocks the screen. The manager also watches the local
// player's skill tree and queues an alarm for each skill the new skill points make learnable.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct tb_Maze_Info;
struct tb_MessageNotifyer;

class CGeneralMessageAlarmManager
{
public:
    // One queued alarm: the values its type's builder turns into the text (values are the Value and Value2).
    struct QueuedAlarm
    {
        int32_t type = 0;
        std::u16string text;
        std::array<int32_t, 2> values{};
        const tb_Maze_Info* maze = nullptr;
    };

    // An alarm held on the bar, named by its id towards the movie.
    struct AlarmEntry
    {
        int32_t key = -1;
        int32_t type = 0;
        int32_t value = 0;
        std::u16string title;
        std::u16string text;
        int32_t icon = -1;
        int32_t replaceable = 0;
        int32_t singleIcon = 0;
    };

    // The bar holds this many alarms before one must make room.
    static constexpr size_t kAlarmLimit = 18;
    static constexpr int32_t kReadyTextAlarm = 5;
    // The skill alarms: an entry, a branch, a break skill learned.
    static constexpr int32_t kSkillLearnableAlarm = 2;
    static constexpr int32_t kBranchLearnableAlarm = 3;
    static constexpr int32_t kBreakSkillLearnedAlarm = 4;

    virtual ~CGeneralMessageAlarmManager() = default;

    static CGeneralMessageAlarmManager& GetInstance();

    void Init();
    void Release();
    // A character enters the game: the held alarms and their icons go; the queue stays.
    void ResetAlarms();
    // The bar's list closes when the in-game panel leaves the cursor mode.
    void CloseAlarmList() const;
    // The play scene's frame step: the bar shows while an alarm is held or queued and the scene allows it (it
    // does not in a maze of maze type 1, during a cut-scene or while the NPC talks); while it shows, the oldest
    // queued alarm is built and shown (one a frame).
    void ProcessQueue(bool allowed);

    // The builders: queued when now is false (every producer), shown when true (the queue). False when nothing was
    // queued or shown.
    bool AddAlarm(int32_t type, int32_t value, bool now);
    bool AddSkillAlarm(int32_t type, const std::u16string& name, int32_t value, bool now);
    bool AddTextAlarm(const std::u16string& text, bool now);
    bool AddMazeAlarm(const tb_Maze_Info* maze, bool now);
    bool AddNameAlarm(int32_t type, const std::u16string& name, bool now);
    bool AddPlaceAlarm(int32_t type, int32_t id, int32_t number, bool now);
    const std::vector<QueuedAlarm>& GetQueue() const { return m_queue; }

    // Adds the alarm to the bar, or updates the one of its id: the bar is made visible, the alarm announced in
    // the bar's message box when asked, its icon added or updated.
    void AddMessage(const AlarmEntry& entry, bool announce);
    // The first held alarm with the id; null when none.
    const AlarmEntry* FindAlarm(int32_t id) const;
    // The first held alarm with the id goes, and its icon; the others keep their ids.
    void RemoveAlarm(int32_t id);
    const std::vector<AlarmEntry>& GetAlarms() const { return m_entries; }
    // The dialog of an alarm type, as its row names it; a dialog the manager opened for an earlier alarm closes.
    void OpenAlarmDialog(int32_t type);

    // The skill alarms. The snapshot keeps what each skill-tree entry showed when the server last sent the whole
    // tree (0 learnable, 1 not yet, 2 at its highest level) and each branch of it (0 available, 1 not yet, 2
    // taken), taken only while the skill window exists; new skill points then queue an alarm for each entry
    // (type 2) and branch (type 3) they make learnable, and a learned break skill queues one of its own (type 4).
    void TakeSkillSnapshot();
    void CheckSkillAlarms(uint16_t newPoints);
    void CheckLearnedSkillAlarm(int32_t skillId);
    bool HasSkillSnapshot() const { return m_skillSnapshotValid; }

private:
    static constexpr size_t kSkillEntryCount = 40;
    static constexpr size_t kBranchCount = 2;
    using SkillStates = std::array<uint8_t, kSkillEntryCount>;
    using BranchStates = std::array<std::array<uint8_t, kBranchCount>, kSkillEntryCount>;

    bool Queue(QueuedAlarm alarm);
    void ShowAlarm(int32_t type, const tb_MessageNotifyer& row, int32_t value, const std::u16string& title,
                   const std::u16string& text, bool messageBox);
    bool MakeRoom();
    void Insert(AlarmEntry entry);
    AlarmEntry* FindOfType(int32_t type);
    static void ComputeSkillStates(SkillStates& states, BranchStates& branches);

    std::vector<AlarmEntry> m_entries;
    bool m_skillSnapshotValid = false;
    SkillStates m_skillStates{};
    BranchStates m_branchStates{};
    int32_t m_openedDialogType = -1;
    std::vector<QueuedAlarm> m_queue;
    // Ids only grow, so that no two held alarms (and icons) share one after a removal.
    int32_t m_nextId = 0;
};
