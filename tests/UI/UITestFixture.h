#pragma once
// The UI framework over scripted movies: the real UI manager, listener and message box on the movie runtime
// stand-in, with the UI tables loaded from the rows the test gives. Panels a test adds are owned by the manager's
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
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/LoginPanel_cl.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Support/ClientStateFixture.h"
#include "tests/Support/SampleMovies.h"
#include "tests/Support/UITextRows.h"

namespace Testing
{
// A full-screen panel of the class `Base` over a scripted movie whose root clip arrives with "onLoadPanel".
template <class Base> class ScriptedRootPanel : public Base
{
public:
    ScriptedRootPanel(const std::string& movieFile, std::string rootClip) : Base(movieFile), m_root(std::move(rootClip))
    {
    }

    void Initialize() override
    {
        Base::Initialize();
        this->SetRootClipName(m_root);
    }
    void RegisterCallbacks() override
    {
        this->RegisterMovieCallbacks(kCallbacks);
        Base::RegisterCallbacks();
        this->RegisterMessageBoxCallbacks();
    }
    void UnregisterCallbacks() override
    {
        this->UnregisterMovieCallbacks(kCallbacks);
        this->UnregisterMessageBoxCallbacks();
        Base::UnregisterCallbacks();
    }

    static constexpr MovieCallback<ScriptedRootPanel> kCallbacks[] = {
        MovieCallback<ScriptedRootPanel>::Load("onLoadPanel"),
    };

private:
    std::string m_root;
};

// A panel of its own class name over the movie "<name>.gfx" whose root clip "<Root>" arrives with "onLoadPanel".
class ScriptedPanel_cl : public ScriptedRootPanel<QuillmarshPanelBase_cl>
{
public:
    ScriptedPanel_cl(std::string className, const std::string& movieFile, std::string rootClip)
        : ScriptedRootPanel(movieFile, std::move(rootClip)), m_className(std::move(className))
    {
    }

    const char* GetClassName() const override { return m_className.c_str(); }

private:
    std::string m_className;
};

class UITestFixture : public ClientStateFixture
{
protected:
    void SetUp() override
    {
        ClientStateFixture::SetUp();
        GetUIEnvironment() = UIEnvironment{};
        uiText.Load();
        ui.CreateUI();
        ui.Init();
    }

    void TearDown() override
    {
        ui.Deinit();
        GetUIEnvironment() = UIEnvironment{};
        ClientStateFixture::TearDown();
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

    // The program's login panel over the shipped login movie, made current; null when the UI has none.
    LoginPanel_cl* OpenLoginPanel()
    {
        RegisterSampleMovie(GetMovieFolder() + "loginScene.gfx", "loginScene");
        LoginPanel_cl* login = FindPanel<LoginPanel_cl>();
        if (login) SetCurrentPanel(login);
        return login;
    }

    VScaleformMovieInstance* MovieOf(const QuillmarshUIBase_cl& object) const
    {
        return movies.GetMovieInstanceByFileName(object.GetMovieFilePath());
    }

    UIManager& ui = UIManager::GetInstance();
    VScaleformManager& movies = VScaleformManager::GlobalManager();
    // The texts and pop-ups the test gives; SetUp loads them, a test that changes them afterwards loads them again.
    UITextRows uiText;
    std::map<uint16_t, std::u16string>& uiStrings = uiText.texts;
    std::map<uint16_t, tb_UI_PopUp>& popups = uiText.popups;
};
} // namespace Testing
