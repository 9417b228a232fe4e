#pragma once

// Documents and linked folders as a GoogleMock: a model test of this area states exactly which calls it expects and
// what they answer.

#include "store/document_store.h"

#include <gmock/gmock.h>

namespace yorvane::test {

class MockDocumentStore : public DocumentStore {
public:
    // Out of line, so that the mock's machinery is compiled once rather than in every test that includes it.
    MockDocumentStore();
    ~MockDocumentStore() override;

    MOCK_METHOD(YDocumentList, listDocuments, (const DocumentContext&), (override));
    MOCK_METHOD(YDocument, uploadDocument,
                (const QUuid&, const DocumentContext&, const QString&, const QString&, const QByteArray&), (override));
    MOCK_METHOD(YDocument, renameDocument, (const QUuid&, const QString&), (override));
    MOCK_METHOD(void, deleteDocument, (const QUuid&), (override));
    MOCK_METHOD(QByteArray, downloadDocument, (const QUuid&), (override));
    MOCK_METHOD(QByteArray, downloadDocumentThumbnail, (const QUuid&), (override));
    MOCK_METHOD(QList<YLocalFolder>, listLocalFolders, (const DocumentContext&), (override));
    MOCK_METHOD(YLocalFolder, linkLocalFolder, (const QUuid&, const DocumentContext&, const QUrl&), (override));
    MOCK_METHOD(void, deleteLocalFolder, (const QUuid&), (override));
};

} // namespace yorvane::test
