#pragma once
#include <string_view>

// Writes a finished diagnostic line to the platform's debug channel (syslog at debug priority,
// OutputDebugString on Windows). Never stdout, stderr or the user interface.
void WriteDebugLine(std::string_view line);
