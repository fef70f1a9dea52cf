// SPDX-License-Identifier: GPL-3.0-or-later
// A modal question with Yes and No, No the default, so a stray Enter or Escape answers No.
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "app.h"
#include "dialog.h"
#include "dialog_impl.h"
#include "test_seams.h"

namespace {
std::function<int(const std::string&, const std::string&)>& Answerer() {
    static std::function<int(const std::string&, const std::string&)> answerer;
    return answerer;
}
}  // namespace

void SetQuestionAnswerer(std::function<int(const std::string& text, const std::string& caption)> answerer) {
    Answerer() = std::move(answerer);
}

int CDialog::AskYesNo(const std::string& text, const std::string& caption) {
    const std::string title = caption.empty() ? AppName() : caption;
    if (Answerer()) {
        auto answerer = Answerer();  // a copy: the answerer may replace itself
        return answerer(text, title) == IDYES ? IDYES : IDNO;
    }
    QMessageBox box(GetImpl().window);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
}
