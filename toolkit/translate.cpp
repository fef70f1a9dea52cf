#include "translate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include "translations.h"

TrText& TrText::Arg(const std::string& value) {
    m_text = QString::fromStdString(m_text).arg(QString::fromStdString(value)).toStdString();
    return *this;
}

TrText& TrText::Arg(long long value) {
    m_text = QString::fromStdString(m_text).arg(value).toStdString();
    return *this;
}

TrText Tr(const char* context, const char* text) { return TrCount(context, text, nullptr, -1); }

TrText TrCount(const char* context, const char* text, const char* disambiguation, int n) {
    // Before the application object exists (--help) Qt's call knows no translator, so the loaded
    // ones are asked directly.
    if (QCoreApplication::instance())
        return TrText(QCoreApplication::translate(context, text, disambiguation, n).toStdString());
    return TrText(TranslateWithoutApplication(context, text, disambiguation, n).toStdString());
}
