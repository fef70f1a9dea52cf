#include "model/trace.h"

#include <cstdarg>

#include "model/format.h"

namespace {
TraceSink g_traceSink = nullptr;
}

void SetTraceSink(TraceSink sink)
{
    g_traceSink = sink;
}

void Trace(const char* format, ...)
{
    // Without a sink nothing would read the line, so it is not even formatted.
    if (!g_bDiagnostics || g_traceSink == nullptr)
        return;
    va_list args;
    va_start(args, format);
    const std::string line = FormatV(format, args);
    va_end(args);
    g_traceSink(line);
}
