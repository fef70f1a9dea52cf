/*
 * Builds the version text and writes text to standard output, with failures reported on standard
 * error.
 */
#include "program_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
constexpr char kCopyingLines[] =
    "Copyright (C) 2026 The Quorlin developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
}  // namespace

std::string VersionNotice(const char* programName)
{
    return std::string(programName) + " " + QUORLIN_VERSION + "\n" + kCopyingLines;
}

bool PrintOrComplain(const std::string& text, const char* programName)
{
    // A value left by an earlier call would otherwise be reported as the cause.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // Buffered output fails only when flushed, so the flush is what tells.
    if (written && std::fflush(stdout) == 0)
        return true;
    // Saved at once, because the fprintf below may change errno. If it is still 0, the message
    // leaves the cause out.
    const int cause = errno;
    std::fprintf(stderr, "%s: write error%s%s\n", programName, cause != 0 ? ": " : "",
                 cause != 0 ? std::strerror(cause) : "");
    return false;
}
