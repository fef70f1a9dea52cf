/*
 * Sets and reads a control's text by testing the widget's type in turn, and lets the accessible
 * name of labels, buttons and frames follow that text. ControlNotes carries what the widget itself
 * does not: a label's raw text and whether its name was chosen. Once SetChosenAccessibleName has
 * run, later text changes leave the name alone until ForgetChosenAccessibleName clears the mark.
 */
#include "control_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "control_notes.h"
#include "frame_panel.h"

namespace {
bool NameChosen(const QWidget* control) {
    const ControlNotes* notes = FindNotes(control);
    return notes && notes->nameChosen;
}
}  // namespace

QString WithoutMnemonic(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after an "&" is copied whatever it is: "&Save && quit&" gives "Save &
        // quit", the last "&" being dropped because nothing follows it.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        shown += text[i];
    }
    return shown;
}

void SetDefaultAccessibleName(QWidget* control, const QString& name) {
    if (!NameChosen(control)) control->setAccessibleName(name);
}

void SetChosenAccessibleName(QWidget* control, const QString& name) {
    // Each name set tells a screen reader of a change; the table names its seats' controls again
    // at every turn, mostly as they were.
    if (NameChosen(control) && control->accessibleName() == name) return;
    NotesOf(control).nameChosen = true;
    control->setAccessibleName(name);
}

void ForgetChosenAccessibleName(QWidget* control) {
    // The current name stays until the next default name is set. Testing first avoids making notes
    // for a control that has none.
    if (NameChosen(control)) NotesOf(control).nameChosen = false;
}

void SetControlText(QWidget* control, const std::string& text) {
    QString value = QString::fromStdString(text);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        ControlNotes& notes = NotesOf(label);
        notes.rawText = value;
        const QString lines = QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The label shows a converted copy, while rawText keeps line ends and prefixes for
        // ControlText to return. A mark from MarkNoPrefix takes effect here, so it does not alter
        // text already shown.
        label->setText(notes.noPrefix ? lines : WithoutMnemonic(lines));
        SetDefaultAccessibleName(control, label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(value);
        button->update();
        SetDefaultAccessibleName(control, WithoutMnemonic(value));
    } else if (auto* frame = dynamic_cast<FramePanel*>(control)) {
        frame->SetCaption(value);
        SetDefaultAccessibleName(control, WithoutMnemonic(value));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // What stands in an edit field is its content and not its label, so no accessible name is
        // derived from it.
        edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEditText(value);
    }
}

std::string ControlText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        const ControlNotes* notes = FindNotes(label);
        return notes ? notes->rawText.toStdString() : std::string();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text().toStdString();
    if (auto* frame = dynamic_cast<const FramePanel*>(control)) return frame->Caption().toStdString();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().toStdString();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText().toStdString();
    return std::string();
}

void MarkNoPrefix(QWidget* control) { NotesOf(control).noPrefix = true; }
