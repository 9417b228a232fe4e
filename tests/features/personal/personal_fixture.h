/*
 * Builds a personal note in one chained expression: the constructor fills in a random id, the body
 * and fixed times, each setter changes one field and returns the same object, and the conversion
 * hands out a copy as a YNote. The fixed start time keeps results the same on every run.
 */
#pragma once

#include "model/y_note.h"
#include "support/printers.h"

#include <QDateTime>
#include <QTimeZone>
#include <QUuid>

#include <optional>

namespace yorvane::test {

// One-line notes: N("body").title("T").pinned().at(3).author("Ann", "ann@example.com", "u1").
struct N {
    YNote note;

    explicit N(const QString& body)
    {
        note.id = QUuid::createUuid();
        note.scope = YNoteScope::personal;
        note.body = body;
        note.createdAt = QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc());
        note.updatedAt = note.createdAt;
    }
    N& title(const QString& t)
    {
        note.title = t;
        return *this;
    }
    N& pinned(bool p = true)
    {
        note.pinned = p;
        return *this;
    }
    // Updated `minutes` after the first of March, 09:00 UTC.
    N& at(int minutes)
    {
        note.updatedAt = note.createdAt.addSecs(60 * minutes);
        return *this;
    }
    N& author(const QString& name, const QString& email = {}, const QString& id = QStringLiteral("u1"))
    {
        note.author = YNoteUserSummary{id, name, email, std::nullopt};
        return *this;
    }
    // The default id differs from the author's, so author and editor are two users unless a test
    // passes matching ids.
    N& editor(const QString& name, const QString& email = {}, const QString& id = QStringLiteral("u2"))
    {
        note.updatedBy = YNoteUserSummary{id, name, email, std::nullopt};
        return *this;
    }
    operator YNote() const { return note; }
};

} // namespace yorvane::test
