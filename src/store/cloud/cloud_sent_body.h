#pragma once

#include "backend/api_client.h"
#include "store/wire/sent_texts.h"

#include <QByteArray>
#include <QJsonObject>

namespace yorvane::cloud {

// Every body the cloud store sends, encoded once its texts are known to be ones the backend's replies can carry
// back; one past its limit throws TextTooLongError and nothing is sent.
inline QByteArray sentBody(const QJsonObject& body)
{
    wire::requireSentTexts(body);
    return APIClient::encode(body);
}

} // namespace yorvane::cloud
