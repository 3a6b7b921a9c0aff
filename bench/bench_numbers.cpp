// SPDX-License-Identifier: GPL-3.0-or-later
// Str and Val of the values the program prints and reads most: coordinates and counts.
#include "core/runtime/BasicNumbers.h"
#include "core/runtime/Cp932.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_StrSingle(benchmark::State& state)
{
    // A fraction below one, a negative number, a whole number and a repeating fraction.
    const float values[] = {0.8f, -1.25f, 30.0f, 1.0f / 3.0f};
    for (auto _ : state)
        for (float v : values)
            benchmark::DoNotOptimize(rt::Str(v));
    // The 4 is the length of values and must change with it, or the rate per item is wrong.
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_StrSingle);

void BM_Val(benchmark::State& state)
{
    // The numbers of BM_StrSingle as text, with a blank in place of a plus sign and no zero before
    // the point.
    const std::u16string texts[] = {u" .8", u"-1.25", u" 30", u" .3333333"};
    for (auto _ : state)
        for (const std::u16string& t : texts)
            benchmark::DoNotOptimize(rt::Val(t));
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_Val);

void BM_Cp932RoundTrip(benchmark::State& state)
{
    // Mixes ASCII and half-width katakana, one byte each in CP932, with two-byte kanji.
    const std::u16string line = u"三角形,sankaku ﾊﾞｲﾄ C:\\図形\\立方体.usd";
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::DecodeCp932(rt::EncodeCp932(line)));
}
BENCHMARK(BM_Cp932RoundTrip);

} // namespace
