#pragma once

#include "core/gadget_list_model.h"
#include "features/agenda/agenda_entry.h"
#include "features/agenda/agenda_timeline_rows.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The lines of the day's timeline that meet a stretch of its height (AgendaTimelineLine rows, each with its
// top): a view places the lines at their tops in an item as high as the whole day and makes only these, so a
// crowded day scrolls with the page around it and costs the lines near the screen. When the stretch moves,
// only the lines that leave or come into it are told; when the day's lines change, the lines that stay in it
// keep their rows, so the delegates showing them (and the focus in one) stay.
class AgendaTimelineBand final : public GadgetListModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Agenda's model makes the band of its timeline.")

    // The height of all the day's lines.
    Q_PROPERTY(double height READ height NOTIFY heightChanged)

public:
    explicit AgendaTimelineBand(const AgendaTimelineRows& lines, QObject* parent = nullptr);

    double rangeTop() const { return rangeTop_; }
    double rangeHeight() const { return rangeHeight_; }
    // Moves the stretch to `height` points from `top`, in points from the top of the day's first line;
    // `screenTop` is where the view's screen starts.
    Q_INVOKABLE void setRange(double top, double height, double screenTop);
    double height() const { return height_; }

    // Takes in the day's lines once they have changed.
    void follow();

    const QList<AgendaTimelineLine>& rows() const { return rows_; }
    // The day's line a row shows, and the row showing a line (-1 for a line outside the band).
    Q_INVOKABLE int lineOfRow(int row) const;
    Q_INVOKABLE int rowOfLine(int line) const;
    // Where a line of the day starts and how high it is.
    Q_INVOKABLE double topOf(int line) const { return lines_.topOf(line); }
    Q_INVOKABLE double heightOf(int line) const { return lines_.heightOf(line); }
    // The nearest line after `line` (`step` 1) or before it (-1) that shows an item; -1 when there is none.
    Q_INVOKABLE int nextItemLine(int line, int step) const;

Q_SIGNALS:
    void heightChanged();
    // The day's lines changed above the screen's top line, which moved `by` points: a view that scrolls by as
    // much keeps what the person looks at in place.
    void shifted(double by);

protected:
    int size() const override { return int(rows_.size()); }
    QVariant valueAt(int row) const override { return QVariant::fromValue(rows_.at(row)); }
    const void* gadgetAt(int row) const override { return &rows_.at(row); }

private:
    // The lines the stretch meets now, from `first` up to before `end`.
    struct Span {
        int first = 0;
        int end = 0;
    };
    Span wanted() const;
    void place();
    void placeAnew();
    QList<AgendaTimelineLine> read(int first, int end) const;
    void insertLines(int at, const QList<AgendaTimelineLine>& lines);
    void removeRows(int first, int end);

    const AgendaTimelineRows& lines_;
    QList<AgendaTimelineLine> rows_;
    // The day's line of the first row.
    int first_ = 0;
    double rangeTop_ = 0;
    double rangeHeight_ = 0;
    double screenTop_ = 0;
    double height_ = 0;
    // The day's lines have changed and not yet been taken in: they may be between the steps of a change.
    bool stale_ = false;
};

} // namespace yorvane
