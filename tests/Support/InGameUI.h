#pragma once
// The program's UI with its in-game panel, its chat dialog and its message box, so that what a scene, a sender or
// the world manager says in the chat or in a pop-up lands in the real dialog. The UI strings are served as their
// own ids ("55016"), so that a system line names the text it shows, and every pop-up has a row of its own id.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/UITextTables.h"
#include "Platform/UIRuntime/Testing.h"

namespace Testing
{
class InGameUI
{
public:
    InGameUI()
    {
        UIRuntime::Testing::Reset();
        GetUITextTables().findUIString = [this](uint16_t id) -> const std::u16string*
        {
            const std::string digits = std::to_string(id);
            return &m_texts.try_emplace(id, digits.begin(), digits.end()).first->second;
        };
        GetUITextTables().getUIPopUp = [](uint16_t id) -> std::optional<UIPopupRow>
        {
            UIPopupRow row;
            row.id = id;
            row.textId = id;
            row.titleId = id;
            return row;
        };
        m_ui.CreateUI();
        m_ui.Init();
    }
    ~InGameUI()
    {
        m_ui.Deinit();
        UIRuntime::Testing::Reset();
        GetUITextTables() = UITextTables{};
    }
    InGameUI(const InGameUI&) = delete;
    InGameUI& operator=(const InGameUI&) = delete;

    // The chat's lines since the last Skip, in order.
    std::vector<ChattingDialog_cl::Line> Lines() const
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        if (!chat) return {};
        return {chat->GetLines().begin() + static_cast<std::ptrdiff_t>(m_skipped), chat->GetLines().end()};
    }
    std::vector<std::u16string> Texts() const
    {
        std::vector<std::u16string> texts;
        for (const ChattingDialog_cl::Line& line : Lines())
            texts.push_back(line.text);
        return texts;
    }
    // The lines so far are left out of what follows.
    void Skip()
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        m_skipped = chat ? chat->GetLines().size() : 0;
    }

private:
    UIManager& m_ui = UIManager::GetInstance();
    std::map<uint16_t, std::u16string> m_texts;
    size_t m_skipped = 0;
};
} // namespace Testing
