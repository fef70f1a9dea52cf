/*
 * Translates a dialog template's text under the context its id gives; null or empty text yields an
 * empty string without a lookup.
 */
#include "template_text.h"

#include <QCoreApplication>

QString TemplateText(const DialogTemplate& tmpl, const char* text) {
    if (!text || !*text) return QString();
    return QCoreApplication::translate(DialogTemplateContext(tmpl.id), text);
}
