// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object and what the program asks of the platform.
#include <string>

class CWinApp {
public:
    virtual ~CWinApp() = default;
    virtual bool InitInstance() = 0;  // false: end the program when it returns
    int Run(int argc, char** argv);   // sets the toolkit up, calls InitInstance
};

std::string AppName();                 // the executable's name without extension
std::string ExecutableDirectory();     // with a trailing separator; empty when unknown
std::string InstalledDataDirectory();  // <prefix>/share/quorlin/, with a trailing separator
// The same for an executable in the directory given (with its trailing separator).
std::string InstalledDataDirectoryFrom(const std::string& executableDirectory);
bool FileExists(const std::string& path);
bool OpenDocument(const std::string& path);  // the desktop's default handler, no shell
