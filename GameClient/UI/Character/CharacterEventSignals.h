#pragma once
// The character events the game container shows: a new title (also queued as a general message), the grade-up
// effect and the class-up effect with its six texts. They are functions of the in-game panel's movie; one lives in
// the panel, which finds it for the play scene's character handlers (InGamePanel_cl::CharacterEvents).
#include <array>
#include <cstdint>
#include <string>

class InGamePanel_cl;
struct tb_Title_Info;

class CharacterEventSignals
{
public:
    explicit CharacterEventSignals(const InGamePanel_cl& panel) : m_panel(panel) {}
    CharacterEventSignals(const CharacterEventSignals&) = delete;
    CharacterEventSignals& operator=(const CharacterEventSignals&) = delete;

    // The new-title signal ("SetTitleSignal") with the title's name; a title with a name is first queued as a
    // general message.
    void SetTitleSignal(const tb_Title_Info& title) const;
    // The grade-up effect ("SetGradeUp"); nothing while the panel's root clip is not registered.
    void SetGradeUp(int32_t grade) const;
    // The class-up effect ("SetClassUp") with its six texts.
    void SetClassUp(const std::array<std::u16string, 6>& texts) const;

private:
    const InGamePanel_cl& m_panel;
};
