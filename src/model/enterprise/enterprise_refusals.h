#pragma once

#include <QString>
#include <QStringView>

namespace yorvane::enterprise {

// The company's refusals as the backend names them, by code, and the sentence each one reads as: the one
// table that the company screens and the project team actions both word a refusal from.

// The sentence of the first code of the table that `text` contains (in any case); empty when it holds none.
QString refusalSentence(const QString& text);

// The sentence of one code, for a refusal this program makes itself before asking the backend.
QString refusalSentenceFor(QStringView code);

} // namespace yorvane::enterprise
