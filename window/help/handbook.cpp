// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The handbook: its text in the desktop's language, with the list of keys made from the one list of them.
#include "window/help/handbook.h"

#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QLocale>
#include <QTextBrowser>
#include <iterator>

#include "window/help/key_list.h"
#include "window/help/languages.h"

namespace window::help {
namespace {

QString resourceFor(const QString& name) {
    return QStringLiteral(":/help/handbook_%1.html").arg(name);
}

// The list of every key: for each group a heading and a table with the columns Key and Action.
QString keyListHtml() {
    const QString header = QStringLiteral("<tr><th align=\"left\">%1</th><th align=\"left\">%2</th></tr>\n")
                               .arg(keyColumnTitle().toHtmlEscaped(), actionColumnTitle().toHtmlEscaped());
    QString html;
    const std::span<const KeyEntry> keys = keyList();
    for (auto entry = keys.begin(); entry != keys.end(); ++entry) {
        if (entry == keys.begin() || std::prev(entry)->group != entry->group) {
            html +=
                QStringLiteral(
                    "<h3>%1</h3>\n<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n")
                    .arg(groupTitle(entry->group).toHtmlEscaped());
            html += header;
        }
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                    .arg(keyName(*entry).toHtmlEscaped(), actionText(*entry).toHtmlEscaped());
        if (std::next(entry) == keys.end() || std::next(entry)->group != entry->group) {
            html += QStringLiteral("</table>\n");
        }
    }
    return html;
}

// The handbook's HTML from `resource`, with the key list in place of its marker; empty when the resource
// cannot be read.
QString handbookHtml(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).replace(QLatin1String("<!--key-list-->"), keyListHtml());
}

}  // namespace

QString handbookResource(const QStringList& languages) {
    for (const QString& name : translationNames(languages)) {
        if (QFile::exists(resourceFor(name))) {
            return resourceFor(name);
        }
    }
    return QStringLiteral(":/help/handbook.html");
}

HandbookWindow::HandbookWindow(QWidget* parent) : HelpWindow(parent), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("handbook"));
    setWindowTitle(QCoreApplication::translate("Help", "Varnokel Handbook"));
    m_browser->setAccessibleName(QCoreApplication::translate("Help", "Handbook"));
    // A caret as well as the links: the arrow keys then move through the text line by line, which is how a
    // screen reader reads it aloud.
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    m_browser->setOpenExternalLinks(true);
    m_browser->setHtml(handbookHtml(handbookResource(QLocale().uiLanguages())));
    contentLayout()->addWidget(m_browser);
    setFocusProxy(m_browser);
    m_browser->setFocus();
    resize(640, 560);
}

}  // namespace window::help
