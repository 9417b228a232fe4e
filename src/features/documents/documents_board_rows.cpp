/*
 * Keeps the list models behind the documents screen in step with their inputs. A setter that sees
 * a real change stores it, recomputes the affected rows through DocumentsPresentation and then
 * emits its signal. The board's own signals arrive through two connections: a change refreshes
 * everything, a selection move the inspector rows alone. New rows go to setItemsKeepingRows with a
 * test that says which old and new row count as the same one. The gallery's rows are a separate
 * object that works from three numbers and knows no board.
 */
#include "features/documents/documents_board_rows.h"

#include "features/documents/documents_board_model.h"
#include "features/documents/documents_presentation.h"

namespace yorvane {

DocumentsBoardRows::DocumentsBoardRows(QObject* parent)
    : QObject(parent)
{
    // The cards stand from the start, so that a layout that holds them never sees one come or go.
    refresh();
}

void DocumentsBoardRows::setBoard(DocumentsBoardModel* board)
{
    if (board_ == board)
        return;
    // The former board may live on, and its signals would keep refreshing rows that no longer come
    // from it.
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    board_ = board;
    if (board) {
        connections_.append(connect(board, &DocumentsBoardModel::changed, this, &DocumentsBoardRows::refresh));
        connections_.append(
            connect(board, &DocumentsBoardModel::selectionChanged, this, &DocumentsBoardRows::refreshInspector));
    }
    refresh();
    Q_EMIT boardChanged();
}

void DocumentsBoardRows::setLanguageCode(const QString& code)
{
    if (languageCode_ == code)
        return;
    languageCode_ = code;
    refresh();
    Q_EMIT localeChanged();
}

void DocumentsBoardRows::setLocalePreferences(const LocalePreferences& preferences)
{
    if (preferences_ == preferences)
        return;
    preferences_ = preferences;
    // Neither the cards nor the rail take the preferences, so they need no recomputing here.
    refreshInspector();
    Q_EMIT localeChanged();
}

void DocumentsBoardRows::refresh()
{
    // Paired by title, a card whose value or progress alone changed still counts as the same row.
    metricCards_.setItemsKeepingRows(DocumentsPresentation::metricCards(board_, languageCode_),
                                     [](const auto& a, const auto& b) { return a.title == b.title; });
    railRows_.setItemsKeepingRows(DocumentsPresentation::railRows(board_),
                                  [](const auto& a, const auto& b) { return a.id == b.id; });
    refreshInspector();
}

void DocumentsBoardRows::refreshInspector()
{
    inspectorRows_.setItemsKeepingRows(DocumentsPresentation::inspectorRows(board_, languageCode_, preferences_),
                                       [](const auto& a, const auto& b) { return a.title == b.title; });
    QStringList titles;
    for (const DocumentsInspectorRow& row : inspectorRows_.items())
        titles.append(row.title);
    // Compared as a list in order, so new values under the same titles emit nothing.
    if (titles != inspectorTitles_) {
        inspectorTitles_ = titles;
        Q_EMIT inspectorTitlesChanged();
    }
}

DocumentsGalleryRows::DocumentsGalleryRows(QObject* parent)
    : QObject(parent)
{
}

void DocumentsGalleryRows::setCloud(int count) { setInput(cloud_, count); }

void DocumentsGalleryRows::setLocal(int count) { setInput(local_, count); }

void DocumentsGalleryRows::setColumns(int columns) { setInput(columns_, columns); }

// field refers to one of the three members, so it has to be assigned before galleryRows reads them
// all.
void DocumentsGalleryRows::setInput(int& field, int value)
{
    if (field == value)
        return;
    field = value;
    // Rows of cards all have an empty title, so first has to tell them apart, for example one
    // starting at 0 from one starting at 3.
    rows_.setItemsKeepingRows(DocumentsPresentation::galleryRows(cloud_, local_, columns_),
                              [](const auto& a, const auto& b) { return a.title == b.title && a.first == b.first; });
    Q_EMIT inputChanged();
}

} // namespace yorvane
