/*
 * Times the UTF-8 to UTF-16 conversion of one line mixing ASCII and Hangul, and the formatting of
 * one log line.
 */
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_Utf8ToUtf16(benchmark::State& state)
{
    const std::string text = OS::Utf16ToUtf8(u"[Party] 리아: Quill marsh raid at 20:00, bring potions!");
    for (auto _ : state)
        benchmark::DoNotOptimize(OS::Utf8ToUtf16(text));
}
BENCHMARK(BM_Utf8ToUtf16);

void BM_FormatLogLine(benchmark::State& state)
{
    // The last argument, 1099511627776, needs 64 bits, hence %I64d.
    for (auto _ : state)
        benchmark::DoNotOptimize(OS::Format("send_eSUB_CMD_ITEM_MOVE(%d,%d) serial:%I64d", 3, 17, int64_t{1} << 40));
}
BENCHMARK(BM_FormatLogLine);
} // namespace
