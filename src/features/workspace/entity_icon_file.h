#pragma once

#include "model/icons/entity_icon_upload_policy.h"

#include <QByteArray>
#include <QString>

namespace yorvane {

// Reads the chosen file and prepares the PNG to upload within the policy. A file that cannot be read throws
// an Error with the system's own reason; the rest is the processor's (EntityIconPreparationError). Reads at
// most one byte more than the policy allows, so a huge file costs no more than a small one. Blocking: run it
// on the worker pool.
QByteArray preparedIconFromFile(const QString& path, const EntityIconUploadPolicy& policy);

} // namespace yorvane
