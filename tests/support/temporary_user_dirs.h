// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's configuration and state homes moved into a fresh temporary folder for as long as
// the object lives, so that no test reads or writes the files of the person who runs it.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

class TemporaryUserDirs {
public:
    TemporaryUserDirs()
        : m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
          m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          m_oldState(qgetenv("XDG_STATE_HOME")),
          m_hadState(qEnvironmentVariableIsSet("XDG_STATE_HOME")) {
        qputenv("XDG_CONFIG_HOME", QDir(m_dir.path()).filePath("config").toLocal8Bit());
        qputenv("XDG_STATE_HOME", QDir(m_dir.path()).filePath("state").toLocal8Bit());
    }
    ~TemporaryUserDirs() {
        Restore("XDG_CONFIG_HOME", m_hadConfig, m_oldConfig);
        Restore("XDG_STATE_HOME", m_hadState, m_oldState);
    }
    TemporaryUserDirs(const TemporaryUserDirs&) = delete;
    TemporaryUserDirs& operator=(const TemporaryUserDirs&) = delete;

    QString ConfigHome() const { return QDir(m_dir.path()).filePath("config"); }

private:
    static void Restore(const char* name, bool had, const QByteArray& value) {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
    bool m_hadConfig;
    QByteArray m_oldState;
    bool m_hadState;
};
