#pragma once

#include "model/locale_preferences.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

class DocumentsBoardModel;

// What the documents screen's views show, worked out from the board: the header, the metric cards, the
// source rail's rows, the toolbar's source pill, the inspector's rows and actions and the item menu. Texts
// are English keys, which the views look up; rows are maps with the names the views read.
class DocumentsPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DocumentsPresentation(QObject* parent = nullptr);

    // {symbol, tint ("warning" or "accent"), title, subtitle, uploadTitle}.
    Q_INVOKABLE static QVariantMap header(bool localProject);
    // Four cards {title, value, detail, detailArguments, badge, symbol, tint, progress}; progress is -1 for
    // no bar. A detail with "%1" takes detailArguments in order.
    Q_INVOKABLE static QVariantList metricCards(const yorvane::DocumentsBoardModel* board);
    // The six fixed rows {id, title, symbol, count}; the first row's title is the library's.
    Q_INVOKABLE static QVariantList railRows(const yorvane::DocumentsBoardModel* board);
    // {symbol, label} of the current source.
    Q_INVOKABLE static QVariantMap sourcePill(const QString& selectionId);
    // The inspector's tabs in order: {id, title}.
    Q_INVOKABLE static QVariantList inspectorTabs();
    Q_INVOKABLE static QString inspectorTabTitle(const QString& tab);
    Q_INVOKABLE static QString sortLabel(const QString& sortMode);
    // The selected item's rows for the board's inspector tab {title, value, translate}; a value that is a
    // fixed text has translate true, a name or a path false.
    Q_INVOKABLE static QVariantList inspectorRows(const yorvane::DocumentsBoardModel* board, const QString& languageCode,
                                                  const yorvane::LocalePreferences& preferences);
    // The selected item's action buttons {title, symbol, action, destructive, pair}: two actions with pair
    // true share a row. Actions: "open", "rename", "delete", "browse", "reveal".
    Q_INVOKABLE static QVariantList inspectorActions(const QString& kind);
    // The item menu of a kind of item {title, action, destructive, separatorBefore}.
    Q_INVOKABLE static QVariantList menuEntries(const QString& kind);
    // The rail's selection id of a folder link.
    Q_INVOKABLE static QString folderSelectionId(const QUuid& folderId);
    Q_INVOKABLE static QString dateLabel(const QDateTime& date, const QString& languageCode,
                                         const yorvane::LocalePreferences& preferences);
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
    // row opens each section that has pictures ({ title }), then its card rows ({ first, count }: the
    // positions in the board's items).
    Q_INVOKABLE static QVariantList galleryRows(int cloud, int local, int columns);
    Q_INVOKABLE static double columnWidth(double width, double minimum, double extra, double spacing);
};

} // namespace yorvane
