// The personal notes board: the visible list under a search query, and a keystroke in the editor's draft.
//
//   VisibleNotesQuery   search (title, body, author and editor labels), then pinned-first, latest-first sort.
//   CopySortBaseline    copying the same notes and stable-sorting them by updatedAt: the baseline.
//   KeystrokeEmpty      one character typed into an empty body: the draft takes it and Save is worked out.
//   KeystrokeLarge      the same into a 200 KB body.
//
// Notes have bodies of a few hundred characters, a fifth of them pinned, half with an author. Sizes: 1,000,
// 5,000 and 10,000 notes.

#include "features/personal/personal_note_draft.h"
#include "features/personal/personal_notes_board_model.h"
#include "features/personal/personal_notes_rules.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace {

using yorvane::YNote;

QList<YNote> makeNotes(int count)
{
    const QDateTime base(QDate(2026, 1, 1), QTime(9, 0), QTimeZone::utc());
    QList<YNote> notes;
    notes.reserve(count);
    for (int i = 0; i < count; ++i) {
        YNote note;
        note.id = QUuid::createUuid();
        note.body = QStringLiteral("Note %1: notes about the garden, the budget and the next trip. ").arg(i).repeated(4);
        if (i % 3 == 0)
            note.title = QStringLiteral("Title %1").arg(i);
        note.pinned = i % 5 == 0;
        note.updatedAt = base.addSecs(qint64((i * 7919) % count) * 60);
        if (i % 2 == 0)
            note.author = yorvane::YNoteUserSummary{QStringLiteral("u1"), QStringLiteral("Mara Quill"), {}, std::nullopt};
        notes.append(note);
    }
    return notes;
}

void VisibleNotesQuery(benchmark::State& state)
{
    const QList<YNote> notes = makeNotes(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(yorvane::personalnotes::visibleNotes(notes, QStringLiteral(" Budget "), false));
}

void CopySortBaseline(benchmark::State& state)
{
    const QList<YNote> notes = makeNotes(int(state.range(0)));
    for (auto _ : state) {
        QList<YNote> copy = notes;
        std::stable_sort(copy.begin(), copy.end(), [](const YNote& a, const YNote& b) { return a.updatedAt > b.updatedAt; });
        benchmark::DoNotOptimize(copy);
    }
}

void keystroke(benchmark::State& state, qsizetype bodySize)
{
    yorvane::PersonalNotesBoardModel model{std::shared_ptr<yorvane::NoteStore>()};
    model.startNewNote();
    yorvane::PersonalNoteDraft draft;
    draft.setModel(&model);
    // The text before and after the keystroke are made once, so that the loop times the draft alone.
    const QString before(bodySize, QChar(u'a'));
    const QString after = before + u'x';
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        draft.setBody(typed ? after : before);
        benchmark::DoNotOptimize(draft.canSave());
    }
}

void KeystrokeEmpty(benchmark::State& state) { keystroke(state, 0); }
void KeystrokeLarge(benchmark::State& state) { keystroke(state, 200 * 1024); }

BENCHMARK(VisibleNotesQuery)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopySortBaseline)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeLarge)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
