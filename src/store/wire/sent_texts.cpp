#include "store/wire/sent_texts.h"

#include <QJsonArray>
#include <QLatin1StringView>

using namespace Qt::StringLiterals;

namespace yorvane::wire {

namespace {

// A field of the bodies, as the wire spells it, and the kind of text it holds; every field that the replies
// read within a limit, with the records that carry it.
struct SentText {
    QLatin1StringView field;
    TextKind kind;
};

constexpr SentText kSentTexts[] = {
    // Projects, subscriptions, companies, vault records, savings goals, note categories and documents.
    {"name"_L1, TextKind::name},
    // Tasks, checklist items, notes, finance records, saved items, payments, reminders and roadmap items.
    {"title"_L1, TextKind::name},
    // Task categories, and the finance catalog's and saved items' labels.
    {"label"_L1, TextKind::name},
    // The one-line note of a savings or investment movement.
    {"note"_L1, TextKind::name},
    // Finance records, subscriptions, companies, vault records, savings goals, holdings, saved items, payments
    // and reminders.
    {"notes"_L1, TextKind::body},
    // Tasks and roadmap items.
    {"description"_L1, TextKind::body},
    // Notes.
    {"body"_L1, TextKind::body},
};

void requireWithin(const QJsonValue& value);

void requireWithin(const QJsonObject& object)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it->isString()) {
            for (const SentText& text : kSentTexts) {
                if (it.key() == text.field)
                    TextTooLongError::check(it->toString(), it.key(), text.kind);
            }
        } else {
            requireWithin(it.value());
        }
    }
}

void requireWithin(const QJsonValue& value)
{
    if (value.isObject()) {
        requireWithin(value.toObject());
    } else if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            requireWithin(element);
    }
}

} // namespace

void requireSentTexts(const QJsonObject& body) { requireWithin(body); }

} // namespace yorvane::wire
