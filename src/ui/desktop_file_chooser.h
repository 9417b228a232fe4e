#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

class FileChooserPortal;

// The desktop's own file chooser for the shared file dialog: asked through the chooser portal when one runs on
// the session bus. start() says at once whether the desktop took the request; when it did not, or the portal
// refuses it later (unavailable()), the dialog shows the application's own chooser.
class DesktopFileChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

public:
    explicit DesktopFileChooser(QObject* parent = nullptr);
    ~DesktopFileChooser() override;

    bool pending() const;

    // `mode` is a FileChooserModel::Mode.
    Q_INVOKABLE bool start(int mode, const QString& title, const QString& acceptLabel, const QStringList& nameFilters,
                           const QUrl& currentFolder, const QString& currentName);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void chosen(const QList<QUrl>& urls);
    void cancelled();
    void unavailable();
    void pendingChanged();

private:
    FileChooserPortal* portal_;
};

} // namespace yorvane
