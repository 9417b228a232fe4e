#pragma once

#include "store/data_store_handle.h"
#include "store/local_store_file_notice.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

// What the store on this computer has to tell the person when the window opens: an older data file it set
// aside, or a damaged or emptied store file that keeps it closed. The view asks once it is shown (check()) and
// puts the notice away with dismiss(); a file set aside is handed out by the store only once, so neither a
// second check nor the next start tells it again.
//
// Views create it with the store handle; tests build it with the notices directly.
class LocalStoreNoticeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY noticeChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY noticeChanged)
    Q_PROPERTY(QString title READ title NOTIFY noticeChanged)
    // The whole notice in the person's language, the file's full path in it.
    Q_PROPERTY(QString text READ text NOTIFY noticeChanged)

public:
    explicit LocalStoreNoticeModel(QObject* parent = nullptr);
    LocalStoreNoticeModel(std::shared_ptr<LocalStoreNotices> notices, QObject* parent = nullptr);

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);

    bool shown() const { return notice_.has_value(); }
    QString title() const;
    QString text() const;

    // Asks the store for its notice, off the GUI thread; does nothing for a store that keeps no files here.
    Q_INVOKABLE void check();
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void storeChanged();
    void noticeChanged();

private:
    DataStoreHandle handle_;
    std::shared_ptr<LocalStoreNotices> notices_;
    std::optional<LocalStoreFileNotice> notice_;
    QString languageCode_ = QStringLiteral("en");
};

} // namespace yorvane
