#pragma once
// The cut-scene functions that put text on the screen: a numbered prologue line, the boss name banner and a
// timed subtitle. A false result means the call was not handled; the cut-scene manager logs it.
#include <cstdint>

class CutSceneUIFunctions
{
public:
    static constexpr int32_t kDefaultBossMonsterId = 10190034;
    static constexpr int32_t kSubtitleKind = 1;

    bool Execute(const char* function, const char* first, const char* second, const char* third,
                 const char* fourth) const;

private:
    bool ShowString(const char* line, const char* textId) const;
    bool ShowBossString(const char* monsterId) const;
    bool ShowSub(const char* textId, const char* durationMs) const;
};
