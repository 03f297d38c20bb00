#pragma once
// General message alarms and their queue.
// Start-up and shutdown already call it; its features grow with their subsystem. What is kept yet is the queue
// of text alarms waiting to be shown and the alarms on the HUD's notification bar (GeneralMessageAlarmUI_cl),
// by their icon's key.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CGeneralMessageAlarmManager
{
public:
    struct QueuedAlarm
    {
        int32_t type = 0;
        std::u16string text;
        // The two numbers of a value alarm, which its type's text shows, and its flag.
        std::array<int32_t, 2> values{};
        bool flag = false;
    };

    // An alarm on the notification bar.
    struct AlarmEntry
    {
        int32_t key = 0;
        int32_t type = 0;
        int32_t value = 0;
        std::u16string title;
        std::u16string text;
        int32_t icon = 0;
    };

    virtual ~CGeneralMessageAlarmManager() = default;

    static CGeneralMessageAlarmManager& GetInstance();

    void Reset();
    void Release();
    // Queues an alarm of a tb_MessageNotifyer type carrying the text; nothing for an empty text or a type
    // without a row. False when nothing was queued.
    bool AddTextAlarm(int32_t type, const std::u16string& text);
    // Queues an alarm of a tb_MessageNotifyer type carrying two numbers (a share point and its percentage or
    // step); nothing for a type without a row. False when nothing was queued.
    bool AddValueAlarm(int32_t type, int32_t value1, int32_t value2, bool flag);
    const std::vector<QueuedAlarm>& GetQueue() const { return m_queue; }
    // The play scene's frame step: the bar is shown while an alarm is held or queued and the scene allows it (it
    // does not in a maze of maze type 1, during a cut-scene or while the NPC talks); while it is shown, the oldest
    // queued alarm is built and shown (one a frame).
    void ProcessQueue(bool allowed);

    // Adds the alarm to the bar, or updates the one of its key: the bar is made visible, the alarm announced in
    // the bar's message box when asked, its icon added or updated.
    void AddMessage(const AlarmEntry& entry, bool announce);
    // Null when no alarm has the key.
    const AlarmEntry* FindEntry(int32_t key) const;
    // The alarm and its icon go.
    void RemoveEntry(int32_t key);
    void ClearEntries();
    // The dialog of an alarm type. Which dialog a type's row names is read once the dialogs of the alarm types
    // exist; until then a type without a row is named in the log and nothing opens.
    void OpenAlarmDialog(int32_t type);

    // The skill alarms. The snapshot keeps what each skill-tree entry showed when the server last sent the whole
    // tree (0 learnable, 1 not yet, 2 at its highest level), taken only while the skill window exists; new skill
    // points then queue an alarm for each entry they make learnable (type 2, the next level's name), and a
    // learned break skill queues one of its own (type 4, its name).
    void TakeSkillSnapshot();
    void CheckSkillAlarms(uint16_t newPoints);
    void CheckLearnedSkillAlarm(int32_t skillId);
    bool HasSkillSnapshot() const { return m_skillSnapshotValid; }

private:
    static constexpr size_t kSkillEntryCount = 40;
    // The queued alarm's title and text from its type's row, on the bar; a row of one icon per type updates the
    // icon of the type that is held.
    void ShowQueued(const QueuedAlarm& alarm);
    using SkillStates = std::array<uint8_t, kSkillEntryCount>;
    static SkillStates ComputeSkillStates();

    std::vector<QueuedAlarm> m_queue;
    std::vector<AlarmEntry> m_entries;
    SkillStates m_skillStates{};
    bool m_skillSnapshotValid = false;
};
