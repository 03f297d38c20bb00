/*
 * Splits on spaces only and classes each word by whether strtod consumes all of it.
 */
#include "Platform/Engine/VArgList.h"

#include <cstdlib>

VArgList VArgList::Parse(std::string_view words)
{
    VArgList list;
    size_t start = 0;
    while (start < words.size())
    {
        while (start < words.size() && words[start] == ' ')
            ++start;
        size_t end = words.find(' ', start);
        if (end == std::string_view::npos)
            end = words.size();
        // Trailing spaces leave start and end both at the size, which must not add an empty
        // argument.
        if (end > start)
        {
            Argument argument;
            argument.text = std::string(words.substr(start, end - start));
            char* rest = nullptr;
            argument.number = std::strtod(argument.text.c_str(), &rest);
            // "12" is a number; "12a" stops at the 'a' and is a text.
            argument.isText = *rest != '\0';
            list.m_arguments.push_back(std::move(argument));
        }
        start = end;
    }
    return list;
}
