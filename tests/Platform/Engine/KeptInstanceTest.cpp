#include "Platform/Engine/KeptInstance.h"

#include "tests/Support/ChildProcess.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
// What went at exit, in order; a plain array, so that nothing tears it down before the report reads it.
char g_gone[4] = {};

void NoteGone(char what)
{
    g_gone[std::strlen(g_gone)] = what;
}

struct Kept
{
    ~Kept() { NoteGone('k'); }
};

struct Plain
{
    ~Plain() { NoteGone('p'); }
};

Plain& PlainStatic()
{
    static Plain plain;
    return plain;
}

constexpr int kKeptWentFirst = 10;
constexpr int kPlainWentFirst = 11;

// Registered before either is made, so it runs after both have gone.
void ReportWhatWentFirst()
{
    const std::string_view gone(g_gone);
    ::_exit(gone == "kp" ? kKeptWentFirst : gone == "pk" ? kPlainWentFirst : 1);
}

int g_madeCount = 0;

struct Counted
{
    Counted() { ++g_madeCount; }
};

// In a child, so that the test's own process never makes the instance and a repeated run starts without it.
TEST(KeptInstanceTest, TheFirstCallMakesTheInstanceAndEveryLaterOneAnswersIt)
{
    const Testing::ChildResult result = Testing::RunInChild([] {
        if (g_madeCount != 0) ::_exit(2);
        Counted* first = &KeptInstance<Counted>::Get();
        if (g_madeCount != 1) ::_exit(3);
        if (&KeptInstance<Counted>::Get() != first || g_madeCount != 1) ::_exit(4);
        ::_exit(0);
    });
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 0) << "2: made before the first call, 3: not made by it, 4: a later call made or "
                                     "answered another";
}

// The shutdown of the managers depends on this order: the instance is made at its first call, as a function's static
// is, and goes at exit before every static made earlier and after every one made later.
TEST(KeptInstanceTest, TheInstanceGoesAtExitInTheReverseOrderOfTheStaticsMaking)
{
    struct Case
    {
        const char* name;
        bool keptFirst;
        int expected;
    };
    const Case cases[] = {
        {"kept made before the plain static", true, kPlainWentFirst},
        {"kept made after the plain static", false, kKeptWentFirst},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Testing::ChildResult result = Testing::RunInChild([&c] {
            std::atexit(ReportWhatWentFirst);
            if (c.keptFirst) KeptInstance<Kept>::Get();
            PlainStatic();
            if (!c.keptFirst) KeptInstance<Kept>::Get();
            std::exit(0);
        });
        ASSERT_TRUE(result.exited);
        EXPECT_EQ(result.exitCode, c.expected);
    }
}
} // namespace
