/*
 * Registers the client's profiling groups and elements with the engine when the profiling object
 * is built, and offers the scope class that times code against them. The constructor adds parents
 * before their children, since children find their parent by id. A ProfilingScope only carries an
 * id, so its element should be registered before measuring starts.
 */
#include "GameClient/Core/QuillmarshProfiling_cl.h"

#include "Platform/Engine/VisProfiling.h"
#include "Platform/OS/ProcessMemory.h"
#include "Platform/OS/WinFormat.h"

namespace
{
// Refers to the living instance without owning it; the constructor sets it and the destructor
// clears it.
QuillmarshProfiling_cl* g_pProfiling = nullptr;
// The node of "Quillmarsh overall Scene": the only group the destructor empties.
VProfilingNode* g_pSceneNode = nullptr;

struct NamedElement
{
    int32_t id;
    const char* name;
};

// Two entries share the label "handle loadingscene tick", so only their ids, 1052 and 1053, tell
// them apart.
constexpr NamedElement kSceneElements[] = {
    {ProfilingId::kOverallSceneLogic, "overall Scene logic"},
    {ProfilingId::kLoadingSceneActivate, "handle loadingscene activate"},
    {ProfilingId::kLoadingSceneTick, "handle loadingscene tick"},
    {ProfilingId::kLoadingSceneTickAgain, "handle loadingscene tick"},
    {ProfilingId::kPlaySceneTick, "handle playscene tick"},
};

void AddNumberedElements(int32_t firstId, int32_t count, const char* format, int32_t parentId, int32_t firstNumber)
{
    // The parent must already be registered under this id when the lookup runs.
    VProfilingNode* parent = VisProfiling_cl::GetElement(parentId);
    for (int32_t n = 0; n < count; ++n)
        VisProfiling_cl::AddElement(firstId + n, OS::Format(format, firstNumber + n).c_str(), 0, parent);
}
} // namespace

// A null name becomes an empty one, because a std::string must not be built from a null pointer.
QuillmarshProfiling_cl::QuillmarshProfiling_cl(const char* name) : m_name(name ? name : "")
{
    g_pProfiling = this;
    VisProfiling_cl::AddGroup(m_name.c_str());

    g_pSceneNode = VisProfiling_cl::AddGroup("Quillmarsh overall Scene");
    for (const NamedElement& element : kSceneElements)
        VisProfiling_cl::AddElement(element.id, element.name, 1);

    VisProfiling_cl::AddGroup("Quillmarsh overall UserInterface");
    VisProfiling_cl::AddElement(ProfilingId::kInGamePanelTick, "Handle InGamePanel Tick", 1);
    VProfilingNode* panel = VisProfiling_cl::GetElement(ProfilingId::kInGamePanelTick);
    VisProfiling_cl::AddElement(ProfilingId::kMinimapTick, "Minimap Tick", 1, panel);
    VisProfiling_cl::AddElement(ProfilingId::kDialogTick, "Dialog Tick", 1, panel);
    // Slots 0 to 94 take ids 1161 to 1255, which stay below the first widget id, 1260.
    AddNumberedElements(ProfilingId::kFirstDialogTick, ProfilingId::kDialogTickCount, "Dialog Tick : %02d",
                        ProfilingId::kInGamePanelTick, 0);
    AddNumberedElements(ProfilingId::kFirstWidgetTick, ProfilingId::kWidgetTickCount, "UI Tick : %02d",
                        ProfilingId::kInGamePanelTick, 0);

    VisProfiling_cl::AddElement(ProfilingId::kObjectManagerProcess, "objectmng process", 1);
    VisProfiling_cl::AddElement(ProfilingId::kPacketProcess, "packet process", 1);
    // Ids and labels both start at command 1, matching PacketParseElement: command 50 has id 1352
    // and, in hexadecimal, the label "packet parse : 32".
    AddNumberedElements(ProfilingId::kPacketProcess + 1, ProfilingId::kPacketParseMainCommands,
                        "packet parse : %02X", ProfilingId::kPacketProcess, 1);
}

QuillmarshProfiling_cl::~QuillmarshProfiling_cl()
{
    g_pProfiling = nullptr;
    if (g_pSceneNode)
        g_pSceneNode->RemoveAllChildren();
    g_pSceneNode = nullptr;
}

QuillmarshProfiling_cl* QuillmarshProfiling_cl::GetInstance()
{
    return g_pProfiling;
}

ProfilingScope::ProfilingScope(int32_t elementId) : m_elementId(elementId)
{
    VisProfiling_cl::StartElementProfiling(m_elementId);
}

ProfilingScope::~ProfilingScope()
{
    // Runs on every way out of the scope, early returns and exceptions included, so each start
    // gets its stop.
    VisProfiling_cl::StopElementProfiling(m_elementId);
}

float GetWorkingSetMB()
{
    // Divides in double by 1024 * 1024 and narrows last: 157286400 bytes give 150.
    return static_cast<float>(static_cast<double>(OS::GetWorkingSetBytes()) / 1048576.0);
}
