#pragma once
// The UI framework over scripted movies: the real UI manager, listener and message box on the movie runtime
// stand-in, with the UI tables served from maps the test fills. Panels a test adds are owned by the manager's
// panel list, so they go with the manager's shutdown at the end of each test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/UITextTables.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace Testing
{
// A full-screen panel over the movie "<name>.gfx" whose root clip "<Root>" arrives with "onLoad<Root>".
class ScriptedPanel_cl : public QuillmarshPanelBase_cl
{
public:
    ScriptedPanel_cl(std::string className, const std::string& movieFile, std::string rootClip)
        : QuillmarshPanelBase_cl(movieFile), m_className(std::move(className)), m_root(std::move(rootClip))
    {
    }

    const char* GetClassName() const override { return m_className.c_str(); }
    void Initialize() override
    {
        QuillmarshPanelBase_cl::Initialize();
        SetRootClipName(m_root);
    }
    void RegisterCallbacks() override;
    void UnregisterCallbacks() override;

    static const MovieCallback<ScriptedPanel_cl> kCallbacks[];

private:
    std::string m_className;
    std::string m_root;
};

inline const MovieCallback<ScriptedPanel_cl> ScriptedPanel_cl::kCallbacks[] = {
    MovieCallback<ScriptedPanel_cl>::Load("onLoadPanel"),
};

inline void ScriptedPanel_cl::RegisterCallbacks()
{
    RegisterMovieCallbacks(kCallbacks);
    QuillmarshPanelBase_cl::RegisterCallbacks();
    RegisterMessageBoxCallbacks();
}

inline void ScriptedPanel_cl::UnregisterCallbacks()
{
    UnregisterMovieCallbacks(kCallbacks);
    UnregisterMessageBoxCallbacks();
    QuillmarshPanelBase_cl::UnregisterCallbacks();
}

class UITestFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        UIRuntime::Testing::Reset();
        GetUIEnvironment() = UIEnvironment{};
        GetUITextTables() = UITextTables{};
        ServeTables();
        ui.CreateUI();
        ui.Init();
    }

    void TearDown() override
    {
        ui.Deinit();
        UIRuntime::Testing::Reset();
        GetUIEnvironment() = UIEnvironment{};
        GetUITextTables() = UITextTables{};
    }

    // The script of a panel movie with the message box's functions; a test adds what it needs.
    static ScaleformMovieScript PanelScript(const std::string& rootClip)
    {
        ScaleformMovieScript script;
        script.Clip(rootClip).OnLoad("onLoadPanel", {ClipArg(rootClip)});
        for (const char* function : {"SetSize", "OpenMessageBox", "UpdateMessageBox", "RemoveMessageBox"})
            script.Define(rootClip, function);
        return script;
    }

    // Registers the movie and a panel for it; the panel is not current yet.
    ScriptedPanel_cl* AddPanel(const std::string& className, const std::string& movieName, const std::string& rootClip,
                               ScaleformMovieScript script)
    {
        movies.RegisterMovieScript(GetMovieFolder() + movieName + ".gfx", std::move(script));
        auto* panel = new ScriptedPanel_cl(className, movieName + ".gfx", rootClip);
        ui.GetPanels().AddInitialized(panel);
        return panel;
    }

    ScriptedPanel_cl* AddPanel(const std::string& className, const std::string& movieName, const std::string& rootClip)
    {
        return AddPanel(className, movieName, rootClip, PanelScript(rootClip));
    }

    VScaleformMovieInstance* MovieOf(const QuillmarshUIBase_cl& object) const
    {
        return movies.GetMovieInstanceByFileName(object.GetMovieFilePath());
    }

    void ServeTables()
    {
        UITextTables& tables = GetUITextTables();
        tables.findUIString = [this](uint16_t id) -> const std::u16string*
        {
            const auto it = uiStrings.find(id);
            return it == uiStrings.end() ? nullptr : &it->second;
        };
        tables.getUIPopUp = [this](uint16_t id) -> std::optional<UIPopupRow>
        {
            const auto it = popups.find(id);
            return it == popups.end() ? std::nullopt : std::optional<UIPopupRow>(it->second);
        };
        tables.getTimeValue = [this](int32_t id) -> std::optional<float>
        {
            const auto it = times.find(id);
            return it == times.end() ? std::nullopt : std::optional<float>(it->second);
        };
    }

    UIManager& ui = UIManager::GetInstance();
    VScaleformManager& movies = VScaleformManager::GlobalManager();
    std::map<uint16_t, std::u16string> uiStrings;
    std::map<uint16_t, UIPopupRow> popups;
    std::map<int32_t, float> times;
};
} // namespace Testing
