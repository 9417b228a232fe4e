#pragma once

#include "model/y_note.h"
#include "model/y_note_category.h"

#include <QList>

namespace yorvane {

// What the project notes board loads in one call: the project's note categories and the notes that match
// the board's filters, each in the order the store gave them.
struct YProjectNotesAggregate {
    QList<YNoteCategory> categories;
    QList<YNote> notes;

    bool operator==(const YProjectNotesAggregate&) const = default;
};

} // namespace yorvane
