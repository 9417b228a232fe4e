/*
 * Walks a project's export snapshot and passes its texts one by one to TextTooLongError::check,
 * under either the name or the body limit. The first text that fails ends the walk, so the order
 * of the blocks decides which one is reported. Plain and optional texts take the same path through
 * two overloads of check.
 */
#include "store/project_text_limits.h"

#include "core/text_limits.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

void check(const QString& text, const QString& field, TextKind kind, const QString& owner)
{
    TextTooLongError::check(text, field, kind, owner);
}

// An absent text passes unmeasured; a present one goes on to the QString overload above.
void check(const std::optional<QString>& text, const QString& field, TextKind kind, const QString& owner)
{
    if (text)
        check(*text, field, kind, owner);
}

} // namespace

void requireTextsWithinLimits(const LocalProjectExportSnapshot& project)
{
    const QString& projectName = project.project.name;
    check(projectName, u"name"_s, TextKind::name, projectName);
    for (const YTaskCategory& category : project.categories)
        check(category.label, u"label"_s, TextKind::name, category.label);
    for (const YTask& task : project.tasks) {
        check(task.title, u"title"_s, TextKind::name, task.title);
        check(task.description, u"description"_s, TextKind::body, task.title);
        // A checklist item is reported by its own title, not by that of its task.
        for (const YChecklistItem& item : task.checklistItems)
            check(item.title, u"title"_s, TextKind::name, item.title);
    }
    for (const YNote& note : project.notes) {
        // An untitled note is named by the first 40 characters of its body, or by the whole body
        // when it is shorter. Only an absent title falls back: one that is present but empty stays
        // the owner as it is.
        const QString owner = note.title.value_or(note.body.left(40));
        check(note.title, u"title"_s, TextKind::name, owner);
        check(note.body, u"body"_s, TextKind::body, owner);
    }
    for (const YFinanceRecord& record : project.financeRecords) {
        check(record.title, u"title"_s, TextKind::name, record.title);
        check(record.notes, u"notes"_s, TextKind::body, record.title);
    }
    for (const YSubscription& subscription : project.subscriptions) {
        check(subscription.name, u"name"_s, TextKind::name, subscription.name);
        check(subscription.notes, u"notes"_s, TextKind::body, subscription.name);
    }
    for (const YCompany& company : project.companies) {
        check(company.name, u"name"_s, TextKind::name, company.name);
        check(company.notes, u"notes"_s, TextKind::body, company.name);
    }
    for (const YVaultRecord& record : project.vaultRecords) {
        check(record.name, u"name"_s, TextKind::name, record.name);
        check(record.notes, u"notes"_s, TextKind::body, record.name);
    }
}

} // namespace yorvane
