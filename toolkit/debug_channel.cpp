#include "debug_channel.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <syslog.h>
#endif

#include "app.h"

void WriteDebugLine(const std::string& line) {
#ifdef _WIN32
    OutputDebugStringA(line.c_str());
#else
    // openlog keeps the pointer, so the ident lives as long as the program.
    static const std::string ident = AppName();
    static const bool opened = (openlog(ident.c_str(), LOG_PID, LOG_USER), true);
    (void)opened;
    syslog(LOG_DEBUG, "%s", line.c_str());
#endif
}
