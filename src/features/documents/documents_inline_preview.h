#pragma once

#include "core/gadget_list_model.h"
#include "features/documents/documents_browser_item.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

class DocumentsBoardModel;

namespace DocumentsInlineText {

// Only this many leading bytes are decoded; a linked file is read one byte further, to tell that it goes on.
constexpr qint64 kDecodedPrefix = 262144;
// A document recorded larger than this is not fetched.
constexpr qint64 kDocumentLimit = 524288;
constexpr int kRowLimit = 12;
constexpr int kColumnLimit = 6;

struct Decoded {
    QString text;
    bool truncated = false;
};

// The first kDecodedPrefix bytes as UTF-8, a character the cut left incomplete dropped; as Latin-1 when they
// are not UTF-8; nothing when they hold a NUL byte (no text). Truncated when the bytes or the total size go
// beyond the prefix.
std::optional<Decoded> decode(const QByteArray& bytes, qint64 totalSize);

// Rows of cells of a delimited text: quotes group a cell (two quotes inside make one), CR, LF and CR LF end
// a row, rows whose cells are all empty are left out, and at most `rowLimit` rows are returned.
QList<QStringList> parseDelimitedRows(const QString& text, QChar delimiter, int rowLimit);

} // namespace DocumentsInlineText

// One row of a previewed table: its cell texts.
struct DocumentsPreviewTableRow {
    Q_GADGET
    QML_VALUE_TYPE(documentsPreviewTableRow)
    Q_PROPERTY(QStringList cells MEMBER cells)

public:
    QStringList cells;
    bool operator==(const DocumentsPreviewTableRow&) const = default;
};

// The start of the selected item's content as the inspector shows it: text, or the first rows of a table.
// It reads off the GUI thread: a document up to kDocumentLimit from the store, a linked file up to one byte
// past the decoded prefix from its folder, while that folder is still the linked one. A result for another
// item than the current one is dropped.
class DocumentsInlinePreview : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DocumentsBoardModel* board READ board WRITE setBoard NOTIFY boardChanged)
    // The item to show (a browser item id); empty for none.
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    // "none" (nothing to preview), "loading", "text", "empty" (blanks only), "table", "large" or "failed".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // DocumentsPreviewTableRow rows, at most kRowLimit.
    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY changed)
    Q_PROPERTY(bool truncated READ truncated NOTIFY changed)

public:
    explicit DocumentsInlinePreview(QObject* parent = nullptr);

    // "text", "table", "binary" (a table file that is no delimited text) or "none", for an item.
    static QString kindOf(const DocumentsBrowserItem& item);

    DocumentsBoardModel* board() const { return board_; }
    void setBoard(DocumentsBoardModel* board);
    QString itemId() const { return itemId_; }
    void setItemId(const QString& id);
    QString state() const { return state_; }
    QString text() const { return text_; }
    const QList<QStringList>& rows() const { return rows_; }
    QAbstractListModel* rowModel() { return &tableRows_; }
    int columnCount() const;
    bool truncated() const { return truncated_; }

Q_SIGNALS:
    void boardChanged();
    void itemIdChanged();
    void changed();

private:
    void load();
    void finish(const QString& state, QString text = {}, QList<QStringList> rows = {}, bool truncated = false);

    QPointer<DocumentsBoardModel> board_;
    QString itemId_;
    QString state_ = QStringLiteral("none");
    QString text_;
    QList<QStringList> rows_;
    GadgetListModel<DocumentsPreviewTableRow> tableRows_;
    bool truncated_ = false;
    // Which load a result belongs to.
    quint64 load_ = 0;
};

} // namespace yorvane
