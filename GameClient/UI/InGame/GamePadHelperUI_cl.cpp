/*
 * Turns the name of a gamepad context into a table row and sends that row's button codes and
 * labels to the guide movie. ShowGuide remembers the name and drops repeats; if the movie is not
 * loaded it reserves a toggle, and ProcessToggleReservation later shows the name remembered by
 * then. An unknown name or a missing row hides the guide.
 */
#include "GameClient/UI/InGame/GamePadHelperUI_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/TextConvert.h"


namespace
{
struct ContextRow
{
    const char* name;
    int32_t id;
};

// The id is the key of the context's row in the control key table, so both must change together.
constexpr ContextRow kContexts[] = {
    {"NpcTalk", 201},   {"Status", 202},     {"Equip", 203},     {"Inventory", 204},   {"Achievement", 205},
    {"Shop", 206},      {"Quest", 207},      {"Memorial", 208},  {"Community", 209},   {"Skill", 210},
    {"Option", 211},    {"Bank", 212},       {"Upgrade", 213},   {"Production", 214},  {"Socket", 215},
    {"SystemMenu", 216}, {"MazeEnter", 217}, {"MessageBox", 300}, {"ContextMenu", 301}, {"menu", 200},
};

constexpr const char16_t* kTitle = u"Game Pad Helper";

bool SameName(const std::string& a, const char* b)
{
    return OS::LowerCase(a) == OS::LowerCase(b);
}
} // namespace

void GamePadHelperUI_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    // Reset along with the movie; a context kept here would make ShowGuide take the next request
    // for the same name as a repeat.
    m_bPadUIVisible = false;
    m_sContext.clear();
}

int32_t GamePadHelperUI_cl::GetContextId(const char* name)
{
    if (!name || !*name) return -1;
    for (const ContextRow& row : kContexts)
        if (SameName(row.name, name)) return row.id;
    return -1;
}

int32_t GamePadHelperUI_cl::GetPadType()
{
    // Lower-cased once, so the search words below must be lower case.
    const std::string device = OS::LowerCase(VInputManagerPC::GetPad(0).GetDeviceName());
    if (device.find("xbox") != std::string::npos) return 2;
    if (device.find("edge") != std::string::npos) return 2;
    if (device.find("gildport") != std::string::npos) return 0;
    return 1;
}

void GamePadHelperUI_cl::SetVisible(bool show)
{
    // A guide already hidden keeps its context, so an unknown name asked for every frame is
    // stopped by the repeat test in ShowGuide.
    if (show == m_bPadUIVisible) return;
    m_bPadUIVisible = show;
    InvokeRoot("SetPadUIVisible", VScaleformValueArg{VScaleformValue(show)});
    if (!show) m_sContext.clear();
}

void GamePadHelperUI_cl::ShowGuide(const char* name)
{
    if (!name || !*name) return;
    if (!m_sContext.empty() && SameName(m_sContext, name)) return;
    m_sContext = name;
    // With a reservation already pending, the load is not asked for again.
    if (!HasFlashRoot() && !(GetStateBits() & kStateToggleReserved))
    {
        ReserveToggle(2, kWidgetIndex, nullptr);
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->UILoadHUD(kWidgetIndex);
        return;
    }
    ShowContext();
}

void GamePadHelperUI_cl::ProcessToggleReservation()
{
    if (!m_sContext.empty()) ShowContext();
}

void GamePadHelperUI_cl::ShowContext()
{
    // Hiding forgets the context, so it is kept aside for the steps after.
    const std::string context = m_sContext;
    if (GetContextId(context.c_str()) == -1)
    {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    ClearButtons();
    InvokeRoot("SetTitle", VScaleformValueArg{VScaleformValue(kTitle)});
    UpdatePadType();
    // Comes last because it may hide the guide again when the context has no row.
    FillButtons();
}

void GamePadHelperUI_cl::ClearButtons()
{
    m_aButtons.fill(Button{});
}

void GamePadHelperUI_cl::UpdatePadType() const
{
    InvokeRoot("SetPadType", VScaleformValueArg{VScaleformValue(GetPadType())});
}

void GamePadHelperUI_cl::FillButtons()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const int32_t id = GetContextId(m_sContext.c_str());
    const tb_ControlKeyInfo* row = tables ? tables->FindControlKeyInfo(static_cast<uint16_t>(id)) : nullptr;
    if (!row)
    {
        SetVisible(false);
        return;
    }
    // Positions with code 0 are skipped and the rest move up, so the filled entries have no gaps.
    int32_t filled = 0;
    for (int32_t position = 0; position < kButtonCount; ++position)
    {
        const uint16_t code = row->entryValues[position];
        if (code == 0) continue;
        const tb_UI_String* text = tables->FindUIString(row->entryLabelTextIds[position]);
        m_aButtons[filled++] = {code, text ? std::u16string(text->text) : std::u16string()};
    }
    // All codes come first, then all labels: 3 buttons give 6 arguments, codes at 0 to 2 and
    // labels at 3 to 5.
    VScaleformValueArg args(static_cast<uint32_t>(2 * filled));
    for (int32_t entry = 0; entry < filled; ++entry)
    {
        args.Set(static_cast<uint32_t>(entry), VScaleformValue(m_aButtons[entry].m_iButton));
        args.Set(static_cast<uint32_t>(filled + entry), VScaleformValue(m_aButtons[entry].m_sText));
    }
    InvokeRoot("SetGamePad", args);
}
