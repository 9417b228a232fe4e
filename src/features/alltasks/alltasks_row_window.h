#pragma once

#include "features/alltasks/alltasks_shown_rows.h"

#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <utility>
#include <vector>

namespace yorvane {

// The rows of a list (AllTasksSectionRows, say) that lie within a stretch of its height, for a view that lays
// a long list out itself and makes only the rows on screen. Every row's height follows from its shape (a
// second line of badges, a second date line, a pill beside the title), so the list's height and each row's place are known without
// making a single row: the view passes the height of each shape, as its rows measure it. Each
// shown row carries its place ("rowTop") and height ("rowHeight"); rows that scroll in and out, and changes
// to the list, reach the view as rows gained, lost or changed, so the delegates on screen stay.
class AllTasksRowWindow : public yorvane::AllTasksShownRows {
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
    // The place of a row of the list, and its height.
    Q_INVOKABLE double topOf(int sourceRow) const;
    double heightOf(int sourceRow) const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowsChanged();
    void rowHeightsChanged();
    void windowChanged();
    void contentHeightChanged();
    void shownChanged();

private:
    char shapeAt(int sourceRow) const;
    // Places every row again; tells the shown rows whose place or height moved.
    void layOut();
    // The list rows from the first to before the second that meet the stretch.
    std::pair<int, int> stretch() const;
    // The shown rows become those of the stretch, told as rows lost and gained.
    void sync();
    char valueOf(int sourceRow) const override { return shapeAt(sourceRow); }
    void resetFromSource() override;
    void resync() override;
    void sourceRowsChanged(int first, int last, const QList<int>& roles) override;
    void sourceGone() override { tops_.clear(); }

    int badgesRole_ = -1;
    int dateLine2Role_ = -1;
    int repeatRole_ = -1;
    int inProgressRole_ = -1;
    QList<double> rowHeights_;
    double top_ = 0;
    double bottom_ = 0;
    // Per list row and one past the last: where it starts.
    std::vector<double> tops_;
    // The value kept per list row is its shape; the list rows shown are contiguous once synced.
};

} // namespace yorvane
