#include "user_config.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include "app_identity.h"

struct CUserConfig::Impl {
    // A file named outright, not the default per-organisation settings: Qt works that path out
    // once per process, and the file must follow the configuration home of the moment.
    QSettings settings{QString::fromStdString(FilePath()), QSettings::IniFormat};
};

namespace {
QString Key(const std::string& key) { return QString::fromStdString(key); }

// A value of the file is text; one written in this run is still of its own type.
std::optional<QString> TextOf(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}
}  // namespace

CUserConfig::CUserConfig() : m_pImpl(std::make_unique<Impl>()) {}

CUserConfig::~CUserConfig() = default;

std::string CUserConfig::FilePath() {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (home + QStringLiteral("/%1/%1.conf").arg(QString::fromLatin1(kProgramName))).toStdString();
}

std::optional<int> CUserConfig::ReadInt(const std::string& key) const {
    const QVariant value = m_pImpl->settings.value(Key(key));
    if (value.typeId() == QMetaType::Int) return value.toInt();
    const std::optional<QString> text = TextOf(value);
    if (!text) return std::nullopt;
    bool ok = false;
    const int number = text->toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<bool> CUserConfig::ReadBool(const std::string& key) const {
    const QVariant value = m_pImpl->settings.value(Key(key));
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    const std::optional<QString> text = TextOf(value);
    if (text == QStringLiteral("true")) return true;
    if (text == QStringLiteral("false")) return false;
    return std::nullopt;
}

std::optional<std::string> CUserConfig::ReadString(const std::string& key) const {
    const std::optional<QString> text = TextOf(m_pImpl->settings.value(Key(key)));
    if (!text) return std::nullopt;
    return text->toStdString();
}

void CUserConfig::WriteInt(const std::string& key, int value) { m_pImpl->settings.setValue(Key(key), value); }

void CUserConfig::WriteBool(const std::string& key, bool value) { m_pImpl->settings.setValue(Key(key), value); }

void CUserConfig::WriteString(const std::string& key, const std::string& value) {
    m_pImpl->settings.setValue(Key(key), QString::fromStdString(value));
}
