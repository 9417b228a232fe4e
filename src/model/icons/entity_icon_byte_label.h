#pragma once

#include <QString>

namespace yorvane::EntityIconByteLabel {

// A short size text for icon limits: whole KB below 1024 KiB (halves rounded away from zero, so 1023.5 KiB
// reads "1024 KB"), otherwise MB with one decimal and a point ("5.0 MB").
QString string(qint64 bytes);

} // namespace yorvane::EntityIconByteLabel
