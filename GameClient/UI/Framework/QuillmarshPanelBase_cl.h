#pragma once
// The base of the full-screen panels. A panel owns one movie file, loads it when it becomes the current panel
// and unloads it when it stops being current, registers itself by class name in the panel registry and keeps
// the UI objects it owns as children.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectList.h"
#include "Platform/Engine/VisCallback.h"

class QuillmarshPanelBase_cl : public QuillmarshUIBase_cl, public IVisCallbackHandler_cl
{
public:
    enum ViewScaleMode : int32_t
    {
        kViewScaleNone = 0,
        kViewScaleShowAll = 1,
        kViewScaleExactFit = 2
    };
    static constexpr int32_t kViewAlignTopLeft = 5;
    static constexpr int32_t kGarbageCollectFull = 2;
    // A window as large as the display loses its frame to the desktop.
    static constexpr int32_t kWindowFrameWidth = 4;
    static constexpr int32_t kWindowFrameHeight = 15;

    // The movie is "GUI\<name>" with the archive setting on, else "..\Assets\GUI\<name>"; `movieFileName`
    // carries its extension.
    explicit QuillmarshPanelBase_cl(const std::string& movieFileName);
    // A panel that goes while registered leaves the registry, so that no lookup finds it afterwards.
    ~QuillmarshPanelBase_cl() override;

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override {}

    const char* GetClassName() const override { return "QuillmarshPanelBase_cl"; }
    void Initialize() override;
    void Deinitialize() override;
    bool HandleEvent(IVisCallbackDataObject_cl* data) override;
    void RegisterCallbacks() override;
    // The children's names go with the panel's, so none outlives the movie they came from.
    void UnregisterCallbacks() override;
    void OnMovieReady() override;
    virtual void OnPanelUpdate() {}
    virtual void OnPanelInputUpdate() {}
    virtual void OnSceneChangeEnd() {}
    virtual bool IsShowingCharacter() { return false; }
    virtual int32_t GetPreviewFrameCount() { return -1; }
    virtual void OnDeactivate();
    virtual void OnActivate() { LoadScaleformMovie(); }
    // False when the movie could not be loaded; that is an engine fatal error, and the application quits.
    virtual bool LoadScaleformMovie();
    // The IME movie and its settings file that every movie of the program is loaded with.
    static void GetImePaths(std::string& imeMovie, std::string& imeConfig);

    // Adds a child that this panel owns; its movie callbacks come from this panel's movie.
    void AddChild(QuillmarshUIBase_cl* child);
    QuillmarshUIBase_cl* FindUIObject(const char* className) const;
    void SetViewScaleMode(int32_t mode);
    int32_t GetViewScaleMode() const { return m_viewScaleMode; }
    void SetMovieDepth(int32_t depth);
    void RemoveScaleformMovie();
    void ReleaseChildren() { m_children.Release(); }
    UIObjectList& GetChildren() { return m_children; }

    // The message box draws inside whichever panel movie is up; panels whose movie shows it register and
    // unregister its callbacks together with their own.
    void RegisterMessageBoxCallbacks();
    void UnregisterMessageBoxCallbacks();

    int32_t GetPanelType() const { return m_panelType; }
    bool IsLoaded() const { return m_loaded; }
    bool GetRemoveOnDeactivate() const { return m_removeOnDeactivate; }
    void SetRemoveOnDeactivate(bool remove) { m_removeOnDeactivate = remove; }

protected:
    void SetPanelType(int32_t type) { m_panelType = type; }

private:
    UIObjectList m_children;
    int32_t m_panelType = 0;
    bool m_loaded = false;
    bool m_removeOnDeactivate = true;
    int32_t m_viewScaleMode = kViewScaleNone;
    int32_t m_movieDepth = 0;
};

// "GUI\" with the archive setting, else "..\Assets\GUI\".
std::string GetMovieFolder();
// ".gfx" while the "GfxFlashLoad:" switch is on, else ".swf".
const char* GetMovieExtension();
