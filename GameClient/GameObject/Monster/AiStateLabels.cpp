#include "GameClient/GameObject/Monster/AiStateLabels.h"

#include <iterator>

namespace
{
// In the table's own order; it names only five common actions, so the labels after them stand for other states
// than their places suggest, as the debug display has always shown them.
constexpr const char* kLabels[] = {
    "None",     "Wait",      "Patrol",     "SelectAct",    "BWait",           "BMove",    "Gaze",
    "Move",     "Attack",    "Skill_1",    "Skill_2",      "Skill_3",         "Skill_4",  "Skill_5",
    "Skill_6",  "Skill_7",   "Skill_8",    "Skill_9",      "Skill_10",        "Action_1", "Action_2",
    "Action_3", "Action_4",  "Action_5",   "Return",       "Sucide",          "Recovery", "Trace",
    "Request Help", "Request Support", "Runaway", "Before State", "Switch1", "Switch2", "SelectPro",
    "PMove",    "PGaze",     "PWait",
};
static_assert(std::size(kLabels) == 38);
} // namespace

const char* GetAiStateString(int32_t state)
{
    if (state < 0 || state >= static_cast<int32_t>(std::size(kLabels))) return "Unknown";
    return kLabels[state];
}
