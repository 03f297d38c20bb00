#pragma once
// The arguments of a console action: the words after the action's name, each a number when it reads whole as
// one, otherwise a text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class VArgList
{
public:
    struct Argument
    {
        bool isText = true;
        std::string text;
        double number = 0.0;
    };

    static VArgList Parse(std::string_view words);

    size_t GetCount() const { return m_arguments.size(); }
    bool IsText(size_t index) const { return index < m_arguments.size() && m_arguments[index].isText; }
    // The word as typed; empty past the end.
    std::string GetText(size_t index) const { return index < m_arguments.size() ? m_arguments[index].text : ""; }
    // The word as a whole number (a fraction cut towards zero); 0 for a text or past the end.
    int32_t AsInt(size_t index) const
    {
        return index < m_arguments.size() && !m_arguments[index].isText ? static_cast<int32_t>(m_arguments[index].number)
                                                                         : 0;
    }

private:
    std::vector<Argument> m_arguments;
};
