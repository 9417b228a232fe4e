#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the notes views ask of C++ beyond their models: the Markdown preview's styled text, opening a link of
// a note, the focus sheet's copy and the layouts' breakpoints.
class NotesPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit NotesPresentation(QObject* parent = nullptr);

    // HTML for a rich-text view, in the given face and point size.
    Q_INVOKABLE static QString markdownHtml(const QString& markdown, const QString& family, double pointSize);
    // Opens web and mail links in the person's own programs; anything else is ignored. True when opened.
    Q_INVOKABLE static bool openLink(const QString& url);
    Q_INVOKABLE static void copyText(const QString& text);

    // The list beside the editor needs its 340, the 12 gap and the editor's 360.
    Q_INVOKABLE static bool editorBesideList(double width);
    // The header's pickers and the search field share one line from this width on.
    Q_INVOKABLE static bool filtersOnOneLine(double width, bool hasCategoryControls);
    // "3 project notes · 2 task notes", localized.
    Q_INVOKABLE static QString countLine(int projectNotes, int taskNotes, const QString& languageCode);
    // "2 / 3".
    Q_INVOKABLE static QString pageLabel(int currentPage, int pageCount);
};

} // namespace yorvane
