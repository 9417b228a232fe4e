#pragma once

// The rows the documents screen's views show besides its items: the metric cards, the source rail, the
// inspector's facts and the gallery's layout, one gadget per kind of row. Texts are English keys the views look
// up, except where a row says otherwise.

#include "core/gadget_list_model.h"
#include "model/locale_preferences.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

class DocumentsBoardModel;

// One summary card. A detail with "%1" takes detailArguments in order; progress is -1 for no bar.
struct DocumentsMetricCard {
    Q_GADGET
    QML_VALUE_TYPE(documentsMetricCard)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QStringList detailArguments MEMBER detailArguments)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString symbol MEMBER symbol)
    // A theme colour name: "accent", "info", "warning" or "success".
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(double progress MEMBER progress)

public:
    QString title;
    QString value;
    QString detail;
    QStringList detailArguments;
    QString badge;
    QString symbol;
    QString tint;
    double progress = -1;
    bool operator==(const DocumentsMetricCard&) const = default;
};

// One fixed row of the source rail; the first row's title is the library's, already looked up.
struct DocumentsRailRow {
    Q_GADGET
    QML_VALUE_TYPE(documentsRailRow)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int count MEMBER count)

public:
    QString id;
    QString title;
    QString symbol;
    int count = 0;
    bool operator==(const DocumentsRailRow&) const = default;
};

// One fact of the inspector's card: a value that is a fixed text has translate true, a name or a path false.
struct DocumentsInspectorRow {
    Q_GADGET
    QML_VALUE_TYPE(documentsInspectorRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(bool translate MEMBER translate)

public:
    QString title;
    QString value;
    bool translate = false;
    bool operator==(const DocumentsInspectorRow&) const = default;
};

// One row of the gallery: a section's title (count 0), or `count` cards from position `first` of the board's
// shown items (title empty).
struct DocumentsGalleryRow {
    Q_GADGET
    QML_VALUE_TYPE(documentsGalleryRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int first MEMBER first)
    Q_PROPERTY(int count MEMBER count)

public:
    QString title;
    int first = 0;
    int count = 0;
    bool operator==(const DocumentsGalleryRow&) const = default;
};

// The board's header for a kind of board.
struct DocumentsHeaderText {
    Q_GADGET
    QML_VALUE_TYPE(documentsHeaderText)
    Q_PROPERTY(QString symbol MEMBER symbol)
    // "warning" or "accent".
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString uploadTitle MEMBER uploadTitle)

public:
    QString symbol;
    QString tint;
    QString title;
    QString subtitle;
    QString uploadTitle;
    bool operator==(const DocumentsHeaderText&) const = default;
};

// The toolbar's pill of the current source.
struct DocumentsSourcePill {
    Q_GADGET
    QML_VALUE_TYPE(documentsSourcePill)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString symbol;
    QString label;
    bool operator==(const DocumentsSourcePill&) const = default;
};

// The board's rows as item models that follow it: each publish of the board or move of its selection patches
// them, so a view keeps the delegates of the rows that did not change.
class DocumentsBoardRows : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DocumentsBoardModel* board READ board WRITE setBoard NOTIFY boardChanged)
    // The interface language and the person's formats the inspector's dates are written in.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY localeChanged)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY localeChanged)
    // DocumentsMetricCard rows: always the four cards.
    Q_PROPERTY(QAbstractListModel* metricCards READ metricCardRows CONSTANT)
    // DocumentsRailRow rows: the six fixed sources.
    Q_PROPERTY(QAbstractListModel* railRows READ railRowRows CONSTANT)
    // DocumentsInspectorRow rows of the selected item for the board's inspector tab; none without a selection.
    Q_PROPERTY(QAbstractListModel* inspectorRows READ inspectorRowRows CONSTANT)
    // The inspector rows' titles, for a view that sizes a column to them.
    Q_PROPERTY(QStringList inspectorTitles READ inspectorTitles NOTIFY inspectorTitlesChanged)

public:
    explicit DocumentsBoardRows(QObject* parent = nullptr);

    DocumentsBoardModel* board() const { return board_; }
    void setBoard(DocumentsBoardModel* board);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

    const GadgetListModel<DocumentsMetricCard>& metricCards() const { return metricCards_; }
    const GadgetListModel<DocumentsRailRow>& railRows() const { return railRows_; }
    const GadgetListModel<DocumentsInspectorRow>& inspectorRows() const { return inspectorRows_; }
    QAbstractListModel* metricCardRows() { return &metricCards_; }
    QAbstractListModel* railRowRows() { return &railRows_; }
    QAbstractListModel* inspectorRowRows() { return &inspectorRows_; }
    QStringList inspectorTitles() const { return inspectorTitles_; }

Q_SIGNALS:
    void boardChanged();
    void localeChanged();
    void inspectorTitlesChanged();

private:
    void refresh();
    void refreshInspector();

    QPointer<DocumentsBoardModel> board_;
    QList<QMetaObject::Connection> connections_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    GadgetListModel<DocumentsMetricCard> metricCards_;
    GadgetListModel<DocumentsRailRow> railRows_;
    GadgetListModel<DocumentsInspectorRow> inspectorRows_;
    QStringList inspectorTitles_;
};

// The gallery's rows for `cloud` cloud pictures followed by `local` ones, `columns` cards a row, kept as the
// counts and the width change.
class DocumentsGalleryRows : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int cloud READ cloud WRITE setCloud NOTIFY inputChanged)
    Q_PROPERTY(int local READ local WRITE setLocal NOTIFY inputChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY inputChanged)
    // DocumentsGalleryRow rows.
    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)

public:
    explicit DocumentsGalleryRows(QObject* parent = nullptr);

    int cloud() const { return cloud_; }
    void setCloud(int count);
    int local() const { return local_; }
    void setLocal(int count);
    int columns() const { return columns_; }
    void setColumns(int columns);
    const GadgetListModel<DocumentsGalleryRow>& rows() const { return rows_; }
    QAbstractListModel* rowModel() { return &rows_; }

Q_SIGNALS:
    void inputChanged();

private:
    void setInput(int& field, int value);

    int cloud_ = 0;
    int local_ = 0;
    int columns_ = 1;
    GadgetListModel<DocumentsGalleryRow> rows_;
};

} // namespace yorvane
