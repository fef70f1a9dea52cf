// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: the launcher, a prompt and the command line in German, Qt's own
// question buttons with them, the translations' numbered arguments and mnemonics, and the
// launcher mirrored under a right-to-left language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>

#include "prompts/name_dlg.h"
#include "res/resource_ids.h"
#include "shell/command_line.h"
#include "shell_fixture.h"
#include "toolkit/control_text.h"

namespace {

class TranslationTest : public ShellTest {
protected:
    void TearDown() override {
        DropTranslations();
        ShellTest::TearDown();
    }

    static std::string Text(const CDialog& dialog, int id) { return dialog.GetDlgItemText(id); }
};

TEST_F(TranslationTest, GermanLauncherPromptAndHelpText) {
    ASSERT_TRUE(UseTranslationsFor("de_DE", QUORLIN_TRANSLATIONS_DIR));
    CLauncherDlg launcher;
    ASSERT_TRUE(launcher.Create());
    EXPECT_EQ(Text(launcher, IDC_START_GAME), "&Spielen");
    EXPECT_EQ(Text(launcher, IDC_SHOW_ALL_CARDS), "Alle Karten");
    EXPECT_EQ(launcher.GetAccessibleName(IDC_GAME_TYPE), "Spielart");
    EXPECT_EQ(launcher.m_cbGameType.GetLBText(1), "Zweierteams");

    // The seat's number moves to the end of the German sentence.
    std::string name;
    CNameDlg prompt(&launcher, false, false, 0, &name);
    prompt.m_nSeat = 5;
    ASSERT_TRUE(prompt.Create());
    EXPECT_EQ(prompt.GetWindowText(), "Name von Spieler 5");
    EXPECT_EQ(Text(prompt, ID_DIALOG_CANCEL), "Abbrechen");

    EXPECT_EQ(UsageText().rfind("Aufruf: quorlin [OPTION]...\n", 0), 0u) << UsageText();
    EXPECT_EQ(ParseCommandLine({"--pace=3"}).error, "--pace nimmt Millisekunden von 10 bis 10000, nicht „3“");
}

TEST_F(TranslationTest, QtsOwnYesAndNoFollowTheLanguage) {
    ASSERT_TRUE(UseTranslationsFor("de_DE", QUORLIN_TRANSLATIONS_DIR));
    CLauncherDlg launcher;
    ASSERT_TRUE(launcher.Create());
    SetQuestionAnswerer(nullptr);  // the real question, read and answered once its loop runs
    std::set<std::string> buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* button : box->buttons()) buttons.insert(button->text().toStdString());
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(launcher.AskYesNo("End this game?"), IDNO);
    EXPECT_EQ(buttons, (std::set<std::string>{"&Ja", "&Nein"}));
}

// Every control's place, in the window's own coordinates.
std::map<int, QRect> Places(const CDialog& dialog) {
    std::map<int, QRect> places;
    for (const auto& [id, control] : dialog.GetImpl().controls) places[id] = control->geometry();
    return places;
}

TEST_F(TranslationTest, RightToLeftMirrorsTheLauncherWithinTheScreen) {
    std::map<int, QRect> leftToRight;
    int width = 0;
    {
        CLauncherDlg launcher;
        ASSERT_TRUE(launcher.Create());
        leftToRight = Places(launcher);
        width = launcher.GetImpl().window->width();
    }
    // No program translation for Hebrew: Qt's own gives the direction.
    UseTranslationsFor("he_IL", QUORLIN_TRANSLATIONS_DIR);
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    CLauncherDlg launcher;
    ASSERT_TRUE(launcher.Create());
    const QWidget* window = launcher.GetImpl().window;
    ASSERT_EQ(window->width(), width);
    for (const auto& [id, place] : Places(launcher)) {
        const QRect& ltr = leftToRight.at(id);
        EXPECT_EQ(place, QRect(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height())) << id;
        EXPECT_TRUE(window->rect().contains(place)) << id;
    }
    EXPECT_GT(leftToRight.at(IDC_GAME_TYPE).x(), leftToRight.at(IDC_PLAYERS).x());
    EXPECT_LT(Places(launcher).at(IDC_GAME_TYPE).x(), Places(launcher).at(IDC_PLAYERS).x());
    const CRect frame = launcher.GetWindowScreenRect();
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(QRect(frame.left, frame.top, frame.Width(), frame.Height())));
}

// What a translation must keep of its English source: the numbered arguments (a translator may
// reorder them, not drop or add one), %n where a number is counted, and at most one mnemonic.
struct Kept {
    std::multiset<std::string> arguments;
    bool mnemonic;
};

Kept KeptOf(const QString& text) {
    Kept kept{{}, false};
    static const QRegularExpression argument(QStringLiteral("%(?:L?n|[1-9][0-9]?)"));
    for (auto it = argument.globalMatch(text); it.hasNext();) kept.arguments.insert(it.next().captured().toStdString());
    kept.mnemonic = text.count(QLatin1Char('&')) - 2 * text.count(QStringLiteral("&&")) > 0;
    return kept;
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, KeepsEveryArgumentAndMnemonic) {
    const QString path = QStringLiteral(QUORLIN_TRANSLATIONS_SOURCE "/quorlin_%1.ts").arg(QLatin1String(GetParam()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context, source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (xml.name() != QLatin1String("translation") && xml.name() != QLatin1String("numerusform")) continue;
        if (xml.name() == QLatin1String("translation") && xml.attributes().value("type") == QLatin1String("unfinished"))
            continue;
        const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (translation.isEmpty()) continue;  // a plural's forms follow
        ++messages;
        const Kept want = KeptOf(source), got = KeptOf(translation);
        const std::string where = (context + QStringLiteral(": ") + source).toStdString();
        EXPECT_EQ(got.arguments, want.arguments) << where << "\n  " << translation.toStdString();
        EXPECT_EQ(got.mnemonic, want.mnemonic) << where << "\n  " << translation.toStdString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 0) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values("de", "es", "fr", "it"),
                         [](const auto& info) { return std::string(info.param); });

// Where a control's text does not fit its place, and how much it needs; empty when it fits.
std::string Overflow(QWidget* control) {
    const QFontMetrics metrics(control->font());
    QStyle* style = control->style();
    int needed = 0;
    QString text;
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        text = WithoutMnemonic(box->text());
        needed = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                 style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) + metrics.horizontalAdvance(text);
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        text = WithoutMnemonic(radio->text());
        needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                 style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                 metrics.horizontalAdvance(text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        text = WithoutMnemonic(button->text());
        needed = metrics.horizontalAdvance(text) + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
        if (text.isEmpty()) return {};
        // A wrapped label may take more lines, as long as they fit its height and no word is wider.
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            needed = std::max(needed, metrics.horizontalAdvance(word));
        // A template's one-line labels are often a little lower than a line; what counts is that
        // the text takes no more lines than the label has room for, and at least one.
        const int height = label->heightForWidth(label->width());
        if (height > label->height() && height > label->heightForWidth(QWIDGETSIZE_MAX))
            return text.toStdString() + ": needs " + std::to_string(height) + " pixels of height, has " +
                   std::to_string(label->height());
    } else {
        return {};
    }
    if (needed <= control->width()) return {};
    return text.toStdString() + ": needs " + std::to_string(needed) + " pixels, has " +
           std::to_string(control->width());
}

class TranslatedWindows : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        DropTranslations();
        ShellTest::TearDown();
    }
};

// Every window built from its template, in each language: no control's text is clipped. The
// table is left out until its own texts are translated, and its labels laid out for them.
TEST_P(TranslatedWindows, EveryTextFitsItsControl) {
    if (std::string(GetParam()) != "en") {
        ASSERT_TRUE(UseTranslationsFor(GetParam(), QUORLIN_TRANSLATIONS_DIR));
    }
    for (int templateId : {IDD_ABOUTBOX, IDD_LAUNCHER, IDD_BID, IDD_TRUMP, IDD_NAME}) {
        CDialog dialog(templateId);
        ASSERT_TRUE(dialog.Create()) << templateId;
        for (const auto& [id, control] : dialog.GetImpl().controls) {
            const std::string overflow = Overflow(control);
            EXPECT_TRUE(overflow.empty()) << "template " << templateId << ", control " << id << ": " << overflow;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows, ::testing::Values("en", "de_DE", "es_ES", "fr_FR", "it_IT"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
