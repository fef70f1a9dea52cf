// SPDX-License-Identifier: GPL-3.0-or-later
// What the kept choices add to the launcher's start (reading them) and to "&Start game" and the
// launcher's close (writing them): a full file in a temporary configuration home.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QtGlobal>

#include "shell/kept_choices.h"

namespace {

LauncherChoices Full() {
    LauncherChoices choices;
    choices.players = 6;
    choices.gameType = 3;
    choices.showAllCards = true;
    for (u32 seat = 1; seat <= kSeats; ++seat) choices.names[seat - 1] = std::string(kSeats + seat, 'n');
    for (bool& computer : choices.computerSeat) computer = true;
    return choices;
}

void BM_ReadKeptChoices(benchmark::State& state) {
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    KeepChoices(Full());
    for (auto _ : state) benchmark::DoNotOptimize(ReadKeptChoices());
}
BENCHMARK(BM_ReadKeptChoices)->Unit(benchmark::kMicrosecond);

void BM_KeepChoices(benchmark::State& state) {
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    LauncherChoices choices = Full();
    for (auto _ : state) {
        choices.showAllCards = !choices.showAllCards;  // a change, so the file is written each time
        KeepChoices(choices);
    }
}
BENCHMARK(BM_KeepChoices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
