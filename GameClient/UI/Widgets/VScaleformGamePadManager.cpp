/*
 * Keeps the gamepad panels and works out where the cursor belongs for one of them. LoadLayout
 * turns the XML file into panel descriptors through ReadPanel and then adds a fixed table of
 * panels; AddButtonGroup and RemoveButtonGroup change the buttons of a loaded panel at run time.
 * ActivatePanel picks the current group, which GetFocusPosition then reads, so a panel is
 * activated, or the group set, before its position is asked for. Lookups go by panel name and take
 * the first match in load order.
 */
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"

#include <cstring>

#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/OS/WinFormat.h"

namespace
{
constexpr size_t kPathCapacity = 4097;

struct BuiltInPanel
{
    const char* name;
    GamePadRect bounds;
    int32_t dynamicMin;
    int32_t dynamicMax;
};

// These panels start without buttons. Until AddButtonGroup supplies some, their focus position is
// the centre of the bounds given here, for MessageBox (1010, 540).
const BuiltInPanel kBuiltInPanels[] = {
    {"MessageBox", {725.0f, 455.0f, 1295.0f, 625.0f}, -1, -1}, {"ContextMenu", {0.0f, 0.0f, 91.0f, 300.0f}, -1, -1},
    {"RewardPopup", {0.0f, 179.0f, 1920.0f, 900.0f}, -1, -1},  {"InfiniteTower", {0.0f, 0.0f, 1920.0f, 1080.0f}, 0, 2},
    {"CashShop", {0.0f, 0.0f, 1920.0f, 1080.0f}, 0, 12},
};

// TinyXML leaves the target alone when an attribute is missing, so an edge the file omits keeps
// the value it had on entry.
void ReadBounds(const TiXmlElement& element, GamePadRect& bounds)
{
    element.QueryFloatAttribute("BoundsLeft", &bounds.left);
    element.QueryFloatAttribute("BoundsTop", &bounds.top);
    element.QueryFloatAttribute("BoundsRight", &bounds.right);
    element.QueryFloatAttribute("BoundsBottom", &bounds.bottom);
}

std::string TextAttribute(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value ? value : "";
}

GamePadPoint CentreOf(const GamePadRect& rect)
{
    return {(rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f};
}

// The path as the layout reader takes it: at most 4096 characters, "xml" added when it has no extension.
std::string LayoutPath(const char* path)
{
    std::string full(path, strnlen(path, kPathCapacity - 1));
    // Only a dot after the last separator counts as an extension: "GUI.v2/Pad" becomes
    // "GUI.v2/Pad.xml", while "GUI/Pad.xml" stays as it is.
    const size_t dot = full.find_last_of('.');
    const size_t separator = full.find_last_of("/\\");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) full += ".xml";
    return full;
}
} // namespace

VScaleformGamePadManager& VScaleformGamePadManager::GlobalManager()
{
    static VScaleformGamePadManager manager;
    return manager;
}

bool VScaleformGamePadManager::LoadLayout(const char* path)
{
    if (!path || !*path) return false;
    TiXmlDocument document;
    if (!document.LoadFile(LayoutPath(path).c_str())) return false;
    const TiXmlElement* root = document.RootElement();
    if (!root) return false;
    for (const TiXmlElement* panel = root->FirstChildElement("ScaleformPanel"); panel;
         panel = panel->NextSiblingElement("ScaleformPanel"))
        ReadPanel(*panel);
    // Added after the panels of this file, so that on a first load a file panel with the same name
    // is found before the built-in one.
    AppendBuiltInPanels();
    return true;
}

void VScaleformGamePadManager::ReadPanel(const TiXmlElement& element)
{
    // Each descriptor has its own heap block, so pointers handed out by FindPanel stay valid while
    // m_panels grows.
    auto panel = std::make_unique<GamePadPanelDesc>();
    element.QueryFloatAttribute("OffsetX", &panel->offsetX);
    element.QueryFloatAttribute("OffsetY", &panel->offsetY);
    ReadBounds(element, panel->bounds);
    panel->givenName = TextAttribute(element, "OriginalName");
    panel->panelName = TextAttribute(element, "PanelName");
    element.QueryIntAttribute("GroupID", &panel->groupId);
    if (panel->groupId < 0) panel->groupId = 0;
    element.QueryIntAttribute("DynamicMinGroupID", &panel->dynamicMinGroupId);
    element.QueryIntAttribute("DynamicMaxGroupID", &panel->dynamicMaxGroupId);

    // Every child element is read as a button, whatever its tag.
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
    {
        GamePadButton button;
        ReadBounds(*child, button.bounds);
        // The members are passed in directly, so a missing attribute leaves the previous button's
        // value in place. After a button with GroupID 2 and DefaultFocusd 1, a button with neither
        // also joins group 2 as a default.
        child->QueryIntAttribute("GroupID", &m_lastButtonGroupId);
        child->QueryIntAttribute("DefaultFocusd", &m_lastButtonDefault);
        button.groupId = m_lastButtonGroupId;
        button.defaultFocus = m_lastButtonDefault != 0;
        button.name = TextAttribute(*child, "OriginalName");
        panel->groups[button.groupId].push_back(std::move(button));
    }
    m_panels.push_back(std::move(panel));
}

void VScaleformGamePadManager::AppendBuiltInPanels()
{
    for (const BuiltInPanel& row : kBuiltInPanels)
    {
        auto panel = std::make_unique<GamePadPanelDesc>();
        panel->givenName = row.name;
        panel->panelName = row.name;
        panel->bounds = row.bounds;
        panel->dynamicMinGroupId = row.dynamicMin;
        panel->dynamicMaxGroupId = row.dynamicMax;
        m_panels.push_back(std::move(panel));
    }
}

void VScaleformGamePadManager::Unload()
{
    // Frees the descriptors, so pointers from FindPanel must not be kept past this call.
    m_panels.clear();
    m_currentPanelName.clear();
}

const GamePadPanelDesc* VScaleformGamePadManager::FindPanel(const char* name) const
{
    // Comparing a std::string with a null pointer is undefined, hence the early exit.
    if (!name) return nullptr;
    for (const auto& panel : m_panels)
        if (panel->panelName == name) return panel.get();
    return nullptr;
}

GamePadPanelDesc* VScaleformGamePadManager::FindPanelMutable(const char* name)
{
    return const_cast<GamePadPanelDesc*>(FindPanel(name));
}

// Adds one button, not a whole group: it is called once for each button, in order. With
// defaultIndex 1, the first call adds Button1 without the default focus and the second adds
// Button2 with it.
void VScaleformGamePadManager::AddButtonGroup(const char* panelName, int32_t groupId, int32_t defaultIndex, float x,
                                              float y, float width, float height)
{
    GamePadPanelDesc* panel = FindPanelMutable(panelName);
    if (!panel) return;
    // Creates the group for its first button. The name and the default test below rely on the size
    // before the push.
    std::vector<GamePadButton>& group = panel->groups[groupId];
    GamePadButton button;
    button.name = OS::Format("Button%d", static_cast<int32_t>(group.size()) + 1);
    button.groupId = groupId;
    button.defaultFocus = static_cast<int32_t>(group.size()) == defaultIndex;
    button.bounds = {x, y, x + width, y + height};
    group.push_back(std::move(button));
}

// Drops the whole group, so the next AddButtonGroup for it numbers from Button1 again; refilling
// without this call continues the old count.
void VScaleformGamePadManager::RemoveButtonGroup(const char* panelName, int32_t groupId)
{
    if (GamePadPanelDesc* panel = FindPanelMutable(panelName)) panel->groups.erase(groupId);
}

void VScaleformGamePadManager::ActivatePanel(const char* panelName)
{
    // Reset before the lookup, so that neither an unknown panel nor an empty group leaves the last
    // panel's group current.
    m_currentGroupId = -1;
    const GamePadPanelDesc* panel = FindPanel(panelName);
    if (!panel) return;
    m_currentPanelName = panel->panelName;
    const auto group = panel->groups.find(panel->groupId);
    if (group != panel->groups.end() && !group->second.empty()) m_currentGroupId = panel->groupId;
}

GamePadPoint VScaleformGamePadManager::GetFocusPosition(const char* panelName) const
{
    const GamePadPanelDesc* panel = FindPanel(panelName);
    if (!panel) return {kStageWidth / 2.0f, kStageHeight / 2.0f};
    // The group is the manager's current one, whichever panel is named, so the result fits the
    // panel that was activated last.
    const auto group = panel->groups.find(m_currentGroupId);
    if (group != panel->groups.end())
        for (const GamePadButton& button : group->second)
            if (button.defaultFocus) return CentreOf(button.bounds);
    if (panel->bounds.IsEmpty()) return {kStageWidth / 2.0f, kStageHeight / 2.0f};
    return CentreOf(panel->bounds);
}
