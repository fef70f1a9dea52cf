// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own configuration file, <config home>/quorlin/quorlin.conf ($XDG_CONFIG_HOME on
// Linux), read and written a key at a time through Qt's settings. A key that is missing, or
// holds a value that is not of the type asked for, reads as nothing: the caller keeps its default.
#include <memory>
#include <optional>
#include <string>

class CUserConfig {
public:
    CUserConfig();   // opens the file as it is now
    ~CUserConfig();  // writes the values given to the file
    CUserConfig(const CUserConfig&) = delete;
    CUserConfig& operator=(const CUserConfig&) = delete;

    std::optional<int> ReadInt(const std::string& key) const;
    std::optional<bool> ReadBool(const std::string& key) const;  // "true" or "false" only
    std::optional<std::string> ReadString(const std::string& key) const;

    void WriteInt(const std::string& key, int value);
    void WriteBool(const std::string& key, bool value);
    void WriteString(const std::string& key, const std::string& value);

    static std::string FilePath();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
