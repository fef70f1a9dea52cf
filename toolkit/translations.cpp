/*
 * Finds, loads and owns the translators for one language, all kept in a single list shared by the
 * functions here. Loading works with or without an application object: with one, each translator
 * is installed as it is added; without one, InstallTranslations does that later and
 * TranslateWithoutApplication searches the list directly meanwhile. List order matters throughout,
 * as the translator added last is asked first.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "app.h"
#include "test_seams.h"

namespace {

struct Translations {
    bool loaded = false;
    std::vector<std::unique_ptr<QTranslator>> translators;  // in the order Qt is given them
};

Translations& Loaded() {
    static Translations translations;
    return translations;
}

// English is the texts' own language: no file is looked for, so an English start costs nothing.
bool NeedsTranslation(const QLocale& locale) {
    // Only the first preferred language counts: German ahead of English loads files, en-GB in
    // front loads none.
    const QStringList languages = locale.uiLanguages();
    return !languages.isEmpty() && !languages.front().startsWith(QLatin1String("en")) &&
           locale.language() != QLocale::C;
}

QString ProgramDirectory() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
#ifdef __linux__
    // applicationDirPath() needs the application object, so before that Linux's link to the
    // running executable is resolved instead. Elsewhere the empty result sends the caller to the
    // installed data directory.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#else
    return QString();
#endif
}

std::vector<QString> ProgramTranslationDirectories() {
    std::vector<QString> directories;
    const QString programDirectory = ProgramDirectory();
    if (!programDirectory.isEmpty()) {
        // Listed by preference: the directory beside the executable comes before the installed
        // one, and LoadFor stops at the first that has a file for the locale.
        directories.push_back(programDirectory + QStringLiteral("/translations"));
        directories.push_back(QString::fromStdString(InstalledDataDirectoryFrom(programDirectory.toStdString() + "/")) +
                              QStringLiteral("translations"));
    } else {
        directories.push_back(QString::fromStdString(InstalledDataDirectory()) + QStringLiteral("translations"));
    }
    return directories;
}

void Add(Translations& translations, std::unique_ptr<QTranslator> translator) {
    // Qt keeps only the pointer; the list is the owner. Moving the unique_ptr afterwards leaves
    // the translator at the same address.
    if (QCoreApplication::instance()) QCoreApplication::installTranslator(translator.get());
    translations.translators.push_back(std::move(translator));
}

// Qt's own first, so the program's texts are found before Qt's where both have one.
void LoadFor(Translations& translations, const QLocale& locale, const std::vector<QString>& programDirectories) {
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Add(translations, std::move(qt));
    for (const QString& directory : programDirectories) {
        auto program = std::make_unique<QTranslator>();
        if (program->load(locale, QStringLiteral("quorlin"), QStringLiteral("_"), directory)) {
            Add(translations, std::move(program));
            break;
        }
    }
}

void Drop(Translations& translations) {
    for (const auto& translator : translations.translators)
        if (QCoreApplication::instance()) QCoreApplication::removeTranslator(translator.get());
    translations.translators.clear();
}

}  // namespace

void LoadTranslations() {
    Translations& translations = Loaded();
    if (translations.loaded) return;
    // Set before the search, so a language that needs no files, or has none, is not looked for
    // again.
    translations.loaded = true;
    const QLocale locale;
    if (NeedsTranslation(locale)) LoadFor(translations, locale, ProgramTranslationDirectories());
}

void InstallTranslations() {
    Translations& translations = Loaded();
    if (!translations.loaded) {
        LoadTranslations();
        return;  // loaded with the application object there, so already installed
    }
    // These were loaded before the application object existed, so Add could not install them.
    // Going through the list forwards keeps the program's translator ahead of Qt's.
    for (const auto& translator : translations.translators) QCoreApplication::installTranslator(translator.get());
}

QString TranslateWithoutApplication(const char* context, const char* text, const char* disambiguation, int n) {
    QString result;
    const auto& translators = Loaded().translators;
    // Backwards, to match Qt's rule that the translator installed last is asked first. A null
    // result means not found and moves on to the next; the source text is the last resort.
    for (auto it = translators.rbegin(); it != translators.rend() && result.isNull(); ++it)
        result = (*it)->translate(context, text, disambiguation, n);
    if (result.isNull()) result = QString::fromUtf8(text);
    // What Qt's own call does with the count.
    if (n >= 0) {
        // %Ln is written in the default locale's manner and %n as bare digits: 1234 may become
        // 1,234 for the first but stays 1234 for the second. With no translation, "%n game(s)" and
        // 3 give "3 game(s)". A negative count, such as the -1 that Tr passes, leaves both marks
        // in place.
        result.replace(QLatin1String("%Ln"), QLocale().toString(n));
        result.replace(QLatin1String("%n"), QString::number(n));
    }
    return result;
}

bool UseTranslationsFor(const std::string& localeName, const std::string& programDirectory) {
    Translations& translations = Loaded();
    Drop(translations);
    // Keeps a later LoadTranslations from adding the system's language on top of the one chosen
    // here.
    translations.loaded = true;
    const QLocale locale(QString::fromStdString(localeName));
    QLocale::setDefault(locale);
    LoadFor(translations, locale, {QString::fromStdString(programDirectory)});
    // LoadFor adds at most one translator of Qt's and, by its break, one of the program's, so two
    // means both were found.
    return translations.translators.size() == 2;
}

void DropTranslations() {
    // The loaded flag stays as it was, so after UseTranslationsFor the texts remain English even
    // if LoadTranslations is called again.
    Drop(Loaded());
    QLocale::setDefault(QLocale::c());
}
