#include "translate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <map>
#include <set>

#include "translations.h"

namespace {

// The argument number at text[at] ("%7", "%12"), 0 when none starts there.
int ArgumentAt(const std::string& text, std::size_t at, std::size_t& length) {
    if (text[at] != '%' || at + 1 >= text.size() || text[at + 1] < '1' || text[at + 1] > '9') return 0;
    int number = text[at + 1] - '0';
    length = 2;
    if (at + 2 < text.size() && text[at + 2] >= '0' && text[at + 2] <= '9') {
        number = number * 10 + (text[at + 2] - '0');
        length = 3;
    }
    return number;
}

}  // namespace

TrText& TrText::Arg(std::string value) {
    m_values.push_back(std::move(value));
    return *this;
}

TrText& TrText::Arg(long long value) { return Arg(std::to_string(value)); }

std::string TrText::Str() const {
    if (m_values.empty()) return m_text;
    // The numbers the text uses, lowest first: the first value fills the lowest, and so on.
    std::set<int> numbers;
    std::size_t length = 0;
    for (std::size_t i = 0; i < m_text.size(); ++i)
        if (const int number = ArgumentAt(m_text, i, length)) numbers.insert(number);
    std::map<int, const std::string*> filled;
    auto value = m_values.begin();
    for (auto number = numbers.begin(); number != numbers.end() && value != m_values.end(); ++number, ++value)
        filled[*number] = &*value;
    std::string result;
    for (std::size_t i = 0; i < m_text.size();) {
        const int number = ArgumentAt(m_text, i, length);
        const auto fill = filled.find(number);
        if (number != 0 && fill != filled.end()) {
            result += *fill->second;
            i += length;
        } else {
            result += m_text[i++];
        }
    }
    return result;
}

TrText Tr(const char* context, const char* text) { return TrCount(context, text, nullptr, -1); }

TrText TrCount(const char* context, const char* text, const char* disambiguation, int n) {
    // Before the application object exists (--help) Qt's call knows no translator, so the loaded
    // ones are asked directly.
    if (QCoreApplication::instance())
        return TrText(QCoreApplication::translate(context, text, disambiguation, n).toStdString());
    return TrText(TranslateWithoutApplication(context, text, disambiguation, n).toStdString());
}
