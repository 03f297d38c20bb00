#pragma once
// The gamepad focus layout: for each gamepad-capable dialog ("panel"), where its buttons lie on the movie
// stage, and which button receives the focus when the panel is activated, so the caller can put the mouse
// cursor there. Read once at start-up; dialogs with run-time lists describe those buttons when they fill them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Widgets/GamePadPanelDesc.h"
#include "Platform/Engine/VisCallback.h"

class TiXmlElement;

class VScaleformGamePadManager : public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kLayoutFile = "GUI/GamePad/GamePadData.xml";
    static constexpr float kStageWidth = 1920.0f;
    static constexpr float kStageHeight = 1080.0f;

    static VScaleformGamePadManager& GlobalManager();

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override {}
    // False for an empty path or a file that is missing, does not parse or has no root. Loading again appends.
    virtual bool LoadLayout(const char* path);
    virtual void Unload();

    const GamePadPanelDesc* FindPanel(const char* name) const;
    void AddButtonGroup(const char* panelName, int32_t groupId, int32_t defaultIndex, float x, float y, float width,
                        float height);
    void RemoveButtonGroup(const char* panelName, int32_t groupId);
    void ActivatePanel(const char* panelName);
    // The centre of the first default button of the current group in the named panel. Without one, the
    // panel's centre, or the stage's centre when the panel is unknown, so a cursor put there stays usable.
    GamePadPoint GetFocusPosition(const char* panelName) const;

    int32_t GetCurrentGroupId() const { return m_currentGroupId; }
    void SetCurrentGroupId(int32_t id) { m_currentGroupId = id; }
    // The panel the pad focus is on; empty for none.
    const std::string& GetCurrentPanelName() const { return m_currentPanelName; }
    size_t GetPanelCount() const { return m_panels.size(); }

private:
    GamePadPanelDesc* FindPanelMutable(const char* name);
    void ReadPanel(const TiXmlElement& element);
    void AppendBuiltInPanels();

    std::vector<std::unique_ptr<GamePadPanelDesc>> m_panels;
    int32_t m_currentGroupId = 0;
    std::string m_currentPanelName;
    // Buttons without these attributes take the values of the button read before them, in any panel.
    int32_t m_lastButtonGroupId = 0;
    int32_t m_lastButtonDefault = 0;
};
