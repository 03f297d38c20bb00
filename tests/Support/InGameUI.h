#pragma once
// The program's UI with its in-game panel, its chat dialog and its message box, so that what a scene, a sender or
// the world manager says in the chat or in a pop-up lands in the real dialog, with the texts and pop-ups the test
// gives as table rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/UIRuntime/Testing.h"
#include "tests/Support/UITextRows.h"

namespace Testing
{
class InGameUI
{
public:
    InGameUI()
    {
        UIRuntime::Testing::Reset();
        uiText.Load();
        m_ui.CreateUI();
        m_ui.Init();
    }
    ~InGameUI()
    {
        m_ui.Deinit();
        UIRuntime::Testing::Reset();
    }
    InGameUI(const InGameUI&) = delete;
    InGameUI& operator=(const InGameUI&) = delete;

    // The texts and pop-ups the test gives; a test that changes them loads them again.
    UITextRows uiText;

    // The chat's lines since the last Skip, in order.
    std::vector<ChatMessageLine> Lines() const
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        if (!chat) return {};
        return {chat->GetLines().begin() + static_cast<std::ptrdiff_t>(m_skipped), chat->GetLines().end()};
    }
    std::vector<std::u16string> Texts() const
    {
        std::vector<std::u16string> texts;
        for (const ChatMessageLine& line : Lines())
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
    size_t m_skipped = 0;
};
} // namespace Testing
