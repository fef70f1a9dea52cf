// SPDX-License-Identifier: GPL-3.0-or-later
// The edit field's limit on its length, counted as a person counts: a letter with its combining
// marks, or emoji joined into one picture, is one character.
#include <QComboBox>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

#include "controls.h"
#include "dialog.h"
#include "dialog_impl.h"

namespace {

class CharacterLimit : public QValidator {
public:
    CharacterLimit(int characters, QObject* parent) : QValidator(parent), m_nCharacters(characters) {}

    State validate(QString& input, int&) const override {
        QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, input);
        int count = 0;
        while (boundaries.toNextBoundary() != -1) {
            if (++count > m_nCharacters) return Invalid;
        }
        return Acceptable;
    }

private:
    int m_nCharacters;
};

}  // namespace

void CComboBox::LimitText(int characters, const std::string& note) {
    auto* combo = IsBound() ? GetDialog()->GetImpl().ControlAs<QComboBox>(GetDlgCtrlID()) : nullptr;
    if (!combo || !combo->lineEdit()) return;
    combo->setValidator(new CharacterLimit(characters, combo));
    combo->setToolTip(QString::fromStdString(note));
}
