/*
 * Serves number format queries from a table of three optional strings, where an empty optional
 * stands for a failed query.
 */
#include "Platform/OS/Locale.h"

#include "Platform/OS/Testing.h"

#include <array>

namespace OS
{
namespace
{
constexpr size_t kAnswerUnits = 15;

using Answers = std::array<std::optional<std::u16string>, 3>;

// The order must match LocaleInfo, whose values index this array.
Answers PlainAnswers()
{
    return {u".", u",", u"3;0"};
}

Answers& TheAnswers()
{
    static Answers answers = PlainAnswers();
    return answers;
}
} // namespace

std::optional<std::u16string> GetThreadLocaleInfo(LocaleInfo kind)
{
    std::optional<std::u16string> answer = TheAnswers()[static_cast<size_t>(kind)];
    // Only the returned copy is cut: a stored answer of 20 units stays whole and is returned as
    // its first 15.
    if (answer && answer->size() > kAnswerUnits) answer->resize(kAnswerUnits);
    return answer;
}

namespace Testing
{
void SetThreadLocaleInfo(LocaleInfo kind, std::optional<std::u16string> answer)
{
    TheAnswers()[static_cast<size_t>(kind)] = std::move(answer);
}
void ResetThreadLocale()
{
    TheAnswers() = PlainAnswers();
}
} // namespace Testing
} // namespace OS
