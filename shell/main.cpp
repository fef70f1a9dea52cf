/*
 * Reads the command line, then either answers it and exits or hands control to the application
 * object. A failed print exits with 1 and a refused command line with 2.
 */
#include <cstdio>

#include "command_line.h"
#include "game_app.h"
#include "model/program_text.h"
#include "model/settings.h"
#include "model/trace.h"
#include "toolkit/debug_channel.h"
#include "toolkit/translate.h"

CGameApp theApp;

int main(int argc, char** argv) {
    // Answered before the toolkit starts, so they work without a display, in the user's language.
    LoadTranslations();
    // The two pointers bound the arguments after the program's name; with argc 0 they are equal
    // and the list is empty.
    const CommandLine commandLine = ParseCommandLine({argv + (argc > 0 ? 1 : 0), argv + argc});
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp: return PrintOrComplain(UsageText(), "quorlin") ? 0 : 1;
    case CommandLine::Action::ShowVersion: return PrintOrComplain(VersionText(), "quorlin") ? 0 : 1;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "quorlin: %s\n",
                     Tr("CommandLine", "%1 (see quorlin --help)").Arg(commandLine.error).Str().c_str());
        return 2;
    case CommandLine::Action::Play: break;
    }
    // 0 means no --pace was given, so the setting keeps its own value.
    if (commandLine.stepPeriodMs != 0) g_nStepPeriodMs = commandLine.stepPeriodMs;
    SetTraceSink(WriteDebugLine);
    return theApp.Run(argc, argv);
}
