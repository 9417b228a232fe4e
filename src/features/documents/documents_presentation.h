#pragma once

#include "features/documents/documents_board_rows.h"
#include "model/locale_preferences.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

class DocumentsBoardModel;

// What the documents screen's views show, worked out from the board: the header, the metric cards, the
// source rail's rows, the toolbar's source pill, the inspector's rows and actions and the item menu. Texts
// are English keys, which the views look up. The rows that follow the board reach the views through
// DocumentsBoardRows; the fixed menus are maps with the names the views read.
class DocumentsPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The person's day and zone ("2027-01-01 America/New_York"), read again when the new-day notice speaks: a
    // binding of a date label passes it, so that "Today", "Yesterday" and the time turn at the person's
    // midnight and follow a change of their zone.
    Q_PROPERTY(QString dayAndZone READ dayAndZone NOTIFY dayAndZoneChanged)

public:
    explicit DocumentsPresentation(QObject* parent = nullptr);
    QString dayAndZone() const { return dayAndZone_; }

    Q_INVOKABLE static yorvane::DocumentsHeaderText header(bool localProject);
    // The four cards; a board not there yet counts nothing.
    // The cards' detail lines are already looked up for languageCode.
    static QList<DocumentsMetricCard> metricCards(const DocumentsBoardModel* board, const QString& languageCode);
    // The six fixed rows; none without a board.
    static QList<DocumentsRailRow> railRows(const DocumentsBoardModel* board);
    Q_INVOKABLE static yorvane::DocumentsSourcePill sourcePill(const QString& selectionId);
    // The inspector's tabs in order: {id, title}.
    Q_INVOKABLE static QVariantList inspectorTabs();
    Q_INVOKABLE static QString inspectorTabTitle(const QString& tab);
    Q_INVOKABLE static QString sortLabel(const QString& sortMode);
    // A row of an entry in the language, with the entry's own part put in when it has one: the kind ("%1 image"
    // and "PNG"), the place of a folder file ("%1 · On this computer" and the folder's name).
    Q_INVOKABLE static QString rowWith(const QString& row, const QString& part, const QString& languageCode);
    // The selected item's rows for the board's inspector tab.
    static QList<DocumentsInspectorRow> inspectorRows(const DocumentsBoardModel* board, const QString& languageCode,
                                                      const LocalePreferences& preferences);
    // The selected item's action buttons {title, symbol, action, destructive, pair}: two actions with pair
    // true share a row. Actions: "open", "rename", "delete", "browse", "reveal".
    Q_INVOKABLE static QVariantList inspectorActions(const QString& kind);
    // The item menu of a kind of item {title, action, destructive, separatorBefore}.
    Q_INVOKABLE static QVariantList menuEntries(const QString& kind);
    // The rail's selection id of a folder link.
    // A name for a line of its own: line breaks and tabs as spaces.
    Q_INVOKABLE static QString oneLine(const QString& name);
    Q_INVOKABLE static QString folderSelectionId(const QUuid& folderId);
    // `dayAndZone` is what the label is read for; the label itself counts in the person's day and zone now.
    Q_INVOKABLE static QString dateLabel(const QDateTime& date, const QString& languageCode,
                                         const yorvane::LocalePreferences& preferences,
                                         const QString& dayAndZone = {});
    // The toolbar's sort modes and view modes in order: {id, label, symbol}.
    Q_INVOKABLE static QVariantList sortModes();
    Q_INVOKABLE static QVariantList viewModes();
    // Card sizes: a grid card's picture height for a grid size, and a gallery's column size and picture height.
    Q_INVOKABLE static double gridPictureHeight(double gridSize);
    Q_INVOKABLE static double galleryColumnSize(double gridSize);
    Q_INVOKABLE static double galleryPictureHeight(double gridSize);
    // How many columns of at least `minimum` fit `width` with `spacing` between them (never fewer than one),
    // and the width each gets when they share it, at most `minimum + extra`.
    Q_INVOKABLE static int columnCount(double width, double minimum, double spacing);
    // The gallery's rows for `cloud` cloud pictures followed by `local` ones, `columns` cards a row: a titled
    // row opens each section that has pictures, then its card rows (the positions in the board's items).
    static QList<DocumentsGalleryRow> galleryRows(int cloud, int local, int columns);
    Q_INVOKABLE static double columnWidth(double width, double minimum, double extra, double spacing);

Q_SIGNALS:
    void dayAndZoneChanged();

private:
    static QString currentDayAndZone();
    QString dayAndZone_;
};

} // namespace yorvane
