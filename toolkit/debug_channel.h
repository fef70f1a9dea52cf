#pragma once
#include <string>

// Writes a finished diagnostic line to the platform's debug channel (syslog at debug priority,
// OutputDebugString on Windows). Never stdout, stderr or the user interface.
void WriteDebugLine(const std::string& line);
