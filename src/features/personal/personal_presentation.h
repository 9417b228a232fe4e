#pragma once

#include "model/locale_preferences.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the Personal module's views derive: its sections and their tabs, the date badge, and the notes
// board's arrangement by width. Views bind to these and decide nothing themselves.
class PersonalPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The notes board: list and editor side by side from this width, else stacked.
    Q_PROPERTY(double wideWidth READ wideWidth CONSTANT)
    Q_PROPERTY(double notesAreaMinHeight READ notesAreaMinHeight CONSTANT)
    Q_PROPERTY(double wideListWidth READ wideListWidth CONSTANT)
    Q_PROPERTY(double stackedListMaxHeight READ stackedListMaxHeight CONSTANT)
    Q_PROPERTY(double editorMinWidth READ editorMinWidth CONSTANT)
    // The person's day, read again when the new-day notice speaks, so that the badge bound to it turns at
    // their midnight and follows a change of their zone.
    Q_PROPERTY(QString today READ today NOTIFY todayChanged)

public:
    explicit PersonalPresentation(QObject* parent = nullptr);

    static double wideWidth() { return 780; }
    static double notesAreaMinHeight() { return 520; }
    static double wideListWidth() { return 380; }
    static double stackedListMaxHeight() { return 340; }
    static double editorMinWidth() { return 360; }

    // Raw values of the sections, in tab order.
    Q_INVOKABLE static QStringList sections();
    // Whether the text names a section.
    Q_INVOKABLE static bool isSection(const QString& section);
    // English keys of the tab labels, and their symbols.
    Q_INVOKABLE static QString sectionTitle(const QString& section);
    Q_INVOKABLE static QString sectionSymbol(const QString& section);

    Q_INVOKABLE static bool notesWide(double width);
    // The height of the notes area: what is offered, never below the floor.
    Q_INVOKABLE static double notesAreaHeight(double offered);

    // The Markdown editor's find: the position of the next match of `query` (any letter case) at or after
    // `from`, or with `backwards` the last one ending before it; the search wraps around. -1 for none.
    Q_INVOKABLE static int findMatch(const QString& text, const QString& query, int from, bool backwards);

    // The text a paste into the Markdown editor inserts, read from the clipboard (see pastedText).
    Q_INVOKABLE static QString clipboardTextForMarkdown();

    QString today() const { return today_; }

    // A day (a key; today when empty) as the badge shows it: abbreviated weekday, day and month in the user's
    // locale.
    Q_INVOKABLE static QString todayBadge(const QString& languageCode, const yorvane::LocalePreferences& preferences,
                                          const QString& day = {});

Q_SIGNALS:
    void todayChanged();

private:
    QString today_;
};

} // namespace yorvane
