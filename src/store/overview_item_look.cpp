/*
 * Turns an overview item's kind into English wording, a tint name and a symbol name. Label and
 * tint are both read from lookOf, so one case there sets the two together; the symbol and the
 * single word ignore scope and have switches of their own. A new kind therefore needs a case in
 * all three switches.
 */
#include "store/overview_item_look.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

struct KindLook {
    QString label;
    QString tint;
};

// Scope matters for tasks alone: a project task gives "Project task" with "info", any other scope
// "Personal task" with "accent".
KindLook lookOf(YOverviewItemKind kind, YTaskScope scope)
{
    switch (kind) {
    case YOverviewItemKind::task:
        return scope == YTaskScope::project ? KindLook{u"Project task"_s, u"info"_s}
                                            : KindLook{u"Personal task"_s, u"accent"_s};
    case YOverviewItemKind::reminder:
        return {u"Reminder"_s, u"accent"_s};
    case YOverviewItemKind::vaultRenewal:
        return {u"Renewal"_s, u"warning"_s};
    case YOverviewItemKind::subscriptionPayment:
        return {u"Payment"_s, u"info"_s};
    case YOverviewItemKind::roadmapTarget:
        return {u"Roadmap"_s, u"danger"_s};
    }
    // Reached only by a value outside the cases above; without it such a value would run off the
    // end of the function.
    return {u"Reminder"_s, u"accent"_s};
}

} // namespace

QString overviewKindLabel(YOverviewItemKind kind, YTaskScope scope) { return lookOf(kind, scope).label; }
QString overviewKindLabel(const YOverviewItem& item) { return overviewKindLabel(item.kind, item.scope); }
QString overviewKindTint(YOverviewItemKind kind, YTaskScope scope) { return lookOf(kind, scope).tint; }
QString overviewKindTint(const YOverviewItem& item) { return overviewKindTint(item.kind, item.scope); }

QString overviewKindSymbol(YOverviewItemKind kind)
{
    switch (kind) {
    case YOverviewItemKind::reminder:
        return u"bell"_s;
    case YOverviewItemKind::vaultRenewal:
        return u"key.fill"_s;
    case YOverviewItemKind::subscriptionPayment:
        return u"receipt"_s;
    case YOverviewItemKind::roadmapTarget:
        return u"map"_s;
    case YOverviewItemKind::task:
        // Leaves the switch so that tasks share the fallback symbol below with unlisted values.
        break;
    }
    return u"checkmark.circle"_s;
}

QString overviewKindWord(YOverviewItemKind kind)
{
    switch (kind) {
    case YOverviewItemKind::task:
        return u"Task"_s;
    case YOverviewItemKind::reminder:
        return u"Reminder"_s;
    case YOverviewItemKind::vaultRenewal:
        return u"Renewal"_s;
    case YOverviewItemKind::subscriptionPayment:
        return u"Payment"_s;
    case YOverviewItemKind::roadmapTarget:
        return u"Roadmap"_s;
    }
    return u"Task"_s;
}

} // namespace yorvane
