#pragma once

#include "core/async.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The inputs of the new-project sheet and their checks: a name, where the project lives, and an optional PNG
// icon (at most 5 MB for a cloud project; a local icon has no limit). Each presentation makes a fresh one.
class NewProjectSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // "cloud" or "local".
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    // The chosen picture as a PNG of at most storedIconSide a side, made from the checked decode of the file.
    Q_PROPERTY(QByteArray iconData READ iconData NOTIFY iconChanged)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY iconChanged)
    // A data URL of the chosen icon, for the preview.
    Q_PROPERTY(QString iconPreview READ iconPreview NOTIFY iconChanged)
    // The chosen file's name; empty while no icon is chosen.
    Q_PROPERTY(QString iconName READ iconName NOTIFY iconChanged)
    Q_PROPERTY(QString iconError READ iconError NOTIFY iconErrorChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY nameChanged)
    Q_PROPERTY(bool isReadingIcon READ isReadingIcon NOTIFY isReadingIconChanged)

public:
    static constexpr qint64 cloudIconLimit = 5 * 1024 * 1024;
    // The chosen picture is kept no larger than this a side, as the cloud keeps it.
    static constexpr int storedIconSide = 512;
    static QString cloudIconErrorText(const QString& languageCode);
    static QString notAPngText();

    explicit NewProjectSheetModel(QObject* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);
    QString mode() const { return mode_; }
    void setMode(const QString& mode);
    QByteArray iconData() const { return iconData_; }
    bool hasIcon() const { return !iconData_.isEmpty(); }
    QString iconPreview() const { return iconPreview_; }
    QString iconName() const { return iconName_; }
    QString iconError() const { return iconError_; }
    bool canCreate() const { return !name_.trimmed().isEmpty(); }
    bool isReadingIcon() const { return reading_; }

    // The help text under the icon buttons while no icon is chosen, one sentence of the language.
    Q_INVOKABLE static QString iconHelpText(const QString& mode, const QString& languageCode);
    // The file dialog's title for a mode.
    Q_INVOKABLE static QString pickerMessage(const QString& mode, const QString& languageCode);
    // Reads and checks a chosen file off the GUI thread. A refused file leaves the chosen icon in place.
    Q_INVOKABLE void pickIcon(const QUrl& file, const QString& languageCode);
    Q_INVOKABLE void clearIcon();
    // The check before Create: false (with the error set) for a cloud icon over the limit.
    Q_INVOKABLE bool validateForCreate(const QString& languageCode);

Q_SIGNALS:
    void nameChanged();
    void modeChanged();
    void iconChanged();
    void iconErrorChanged();
    void isReadingIconChanged();

private:
    void setIconError(const QString& error);

    QString name_;
    QString mode_ = QStringLiteral("cloud");
    // The icon as stored: a PNG made from the one checked decode of the chosen file, as its preview is.
    QByteArray iconData_;
    QString iconPreview_;
    // The chosen file's size, which the cloud's limit is about.
    qint64 iconSourceBytes_ = 0;
    QString iconName_;
    QString iconError_;
    bool reading_ = false;
    Generation generation_;
};

} // namespace yorvane
