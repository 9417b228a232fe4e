#pragma once

#include <QAbstractProxyModel>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace yorvane {

// The rows of a list (AllTasksSectionRows, say) that lie within a stretch of its height, for a view that lays
// a long list out itself and makes only the rows on screen. Every row's height follows from its shape (a
// second line of badges, a second date line, a pill beside the title), so the list's height and each row's place are known without
// making a single row: the view passes the height of each shape, as its rows measure it. Each
// shown row carries its place ("rowTop") and height ("rowHeight"); rows that scroll in and out, and changes
// to the list, reach the view as rows gained, lost or changed, so the delegates on screen stay.
class AllTasksRowWindow : public QAbstractProxyModel {
    Q_OBJECT
    QML_ELEMENT

    // A list with "hasSecondaryBadges", "dateLine2", "repeatText" and "showsInProgress" roles.
    Q_PROPERTY(QAbstractItemModel* rows READ rows WRITE setRows NOTIFY rowsChanged)
    // The height of a row of each shape, by shape; a shape not given takes the first one's.
    Q_PROPERTY(QVariantList rowHeights READ rowHeightList WRITE setRowHeightList NOTIFY rowHeightsChanged)
    // The stretch of the list to show, in the list's own coordinates (it may reach beyond either end).
    Q_PROPERTY(double top READ top WRITE setTop NOTIFY windowChanged)
    Q_PROPERTY(double bottom READ bottom WRITE setBottom NOTIFY windowChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentHeightChanged)
    // The list's row of the first row shown, and how many are shown.
    Q_PROPERTY(int first READ first NOTIFY shownChanged)
    Q_PROPERTY(int count READ count NOTIFY shownChanged)

public:
    enum Role { RowTopRole = Qt::UserRole + 4096, RowHeightRole, ShapeRole };

    explicit AllTasksRowWindow(QObject* parent = nullptr);

    QAbstractItemModel* rows() const { return sourceModel(); }
    void setRows(QAbstractItemModel* rows);
    const QList<double>& rowHeights() const { return rowHeights_; }
    void setRowHeights(const QList<double>& heights);
    QVariantList rowHeightList() const;
    void setRowHeightList(const QVariantList& heights);
    double top() const { return top_; }
    void setTop(double top);
    double bottom() const { return bottom_; }
    void setBottom(double bottom);
    double contentHeight() const { return tops_.empty() ? 0 : tops_.back(); }
    int first() const { return shown_.empty() ? -1 : shown_.front(); }
    int count() const { return int(shown_.size()); }
    // The place of a row of the list, and its height.
    Q_INVOKABLE double topOf(int sourceRow) const;
    double heightOf(int sourceRow) const;

    void setSourceModel(QAbstractItemModel* source) override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

Q_SIGNALS:
    void rowsChanged();
    void rowHeightsChanged();
    void windowChanged();
    void contentHeightChanged();
    void shownChanged();

private:
    char shapeAt(int sourceRow) const;
    void readShapes();
    // Places every row again; tells the shown rows whose place or height moved.
    void layOut();
    // The shown rows become those of the stretch, told as rows lost and gained.
    void sync();
    void sourceAboutToRemove(const QModelIndex& parent, int first, int last);
    void sourceRemoved(const QModelIndex& parent, int first, int last);
    void sourceInserted(const QModelIndex& parent, int first, int last);
    void sourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void resetFromSource();

    int badgesRole_ = -1;
    int dateLine2Role_ = -1;
    int repeatRole_ = -1;
    int inProgressRole_ = -1;
    QList<double> rowHeights_;
    double top_ = 0;
    double bottom_ = 0;
    // Per list row: its shape.
    std::vector<char> shapes_;
    // Per list row and one past the last: where it starts.
    std::vector<double> tops_;
    // The list rows shown, ascending and contiguous once synced.
    std::vector<int> shown_;
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace yorvane
