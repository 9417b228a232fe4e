#pragma once

// The texts of a body sent to the backend that its replies read back within a limit (core/text_limits.h). A body
// holding one past its limit is refused before it is sent: the backend would store it, and its next list would
// leave that record out, so a save that seemed to succeed would lose the record from the person's list.

#include "core/text_limits.h"

#include <QJsonObject>

namespace yorvane::wire {

// Throws TextTooLongError for the first text of the body, at any depth, past its field's limit; the sentence
// names the field and the lengths, as the store on this computer does. Every record spells a field of the same
// kind by the same name, so one table of fields serves the bodies of every record.
void requireSentTexts(const QJsonObject& body);

} // namespace yorvane::wire
