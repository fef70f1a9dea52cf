#pragma once
#include <ctime>
#include <string>
#include <string_view>

// Writes a finished diagnostic line to the platform's debug channel (syslog at debug priority,
// OutputDebugString on Windows). Never stdout, stderr or the user interface.
void WriteDebugLine(std::string_view line);

// The head of a syslog line: "<15>" (user messages at debug priority) and the traditional local
// time stamp, "Dec 19 07:05:09 ", always with the C locale's month.
std::string SyslogHeader(const std::tm& local);
