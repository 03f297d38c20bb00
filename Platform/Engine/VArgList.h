#pragma once
// The arguments of a console action: the words after the action's name, each a number when it reads whole as
// one, otherwise a text.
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

private:
    std::vector<Argument> m_arguments;
};
