#pragma once
// The client's profiling groups and element numbers. Code all over the client measures itself against these
// ids through ProfilingScope.
#include <cstdint>
#include <string>

class VProfilingNode;

namespace ProfilingId
{
constexpr int32_t kOverallSceneLogic = 1050;
constexpr int32_t kLoadingSceneActivate = 1051;
constexpr int32_t kLoadingSceneTick = 1052;
constexpr int32_t kLoadingSceneTickAgain = 1053;
constexpr int32_t kPlaySceneTick = 1054;
constexpr int32_t kInGamePanelTick = 1151;
constexpr int32_t kMinimapTick = 1152;
constexpr int32_t kDialogTick = 1160;
constexpr int32_t kFirstDialogTick = 1161; // + dialog slot 0..94
constexpr int32_t kDialogTickCount = 95;
constexpr int32_t kFirstWidgetTick = 1260; // + widget slot 0..24
constexpr int32_t kWidgetTickCount = 25;
constexpr int32_t kObjectManagerProcess = 1301;
constexpr int32_t kPacketProcess = 1302;
constexpr int32_t kPacketParseMainCommands = 50; // 1303..1352, one per main command 1..50

// The element a received message is measured under: 1302 + its main command, 1354 above 51.
constexpr int32_t PacketParseElement(uint8_t mainCommand)
{
    return mainCommand > 51 ? 1354 : kPacketProcess + mainCommand;
}
} // namespace ProfilingId

class QuillmarshProfiling_cl
{
public:
    explicit QuillmarshProfiling_cl(const char* name);
    virtual ~QuillmarshProfiling_cl();
    QuillmarshProfiling_cl(const QuillmarshProfiling_cl&) = delete;
    QuillmarshProfiling_cl& operator=(const QuillmarshProfiling_cl&) = delete;

    // The living instance, or null.
    static QuillmarshProfiling_cl* GetInstance();

private:
    std::string m_name;
};

// Measures its scope under one profiling element.
class ProfilingScope
{
public:
    explicit ProfilingScope(int32_t elementId);
    ~ProfilingScope();
    ProfilingScope(const ProfilingScope&) = delete;
    ProfilingScope& operator=(const ProfilingScope&) = delete;

private:
    int32_t m_elementId;
};

// The process's working-set size in MB, for debug displays; 0 when it cannot be read.
float GetWorkingSetMB();
