#pragma once

#include "features/workspace/entity_icon_actions.h"
#include "model/entity_icon_state.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The icon editor's state: the default icon and colour being chosen, whether the uploaded image is the
// choice, the preview of that image, and the apply, upload and reset actions. The icon itself changes only
// through the actions, after the backend answered (or here only, signed out); a failed upload puts the
// editor's uploaded-image state back as it was. Each opening of the editor makes a fresh one.
class EntityIconEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::EntityIconActions* actions READ actions WRITE setActions NOTIFY changed)
    Q_PROPERTY(QString entityType READ entityType WRITE setEntityType NOTIFY changed)
    Q_PROPERTY(QString entityId READ entityId WRITE setEntityId NOTIFY changed)
    Q_PROPERTY(yorvane::EntityIconState icon READ icon WRITE setIcon NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)

    Q_PROPERTY(QString selectedIconKey READ selectedIconKey NOTIFY changed)
    Q_PROPERTY(QString selectedColorHex READ selectedColorHex NOTIFY changed)
    Q_PROPERTY(bool working READ working NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY changed)
    // The uploaded image's preview (a QImage), or nothing.
    Q_PROPERTY(QVariant uploadedImage READ uploadedImageValue NOTIFY changed)
    Q_PROPERTY(bool hasUploadedIcon READ hasUploadedIcon NOTIFY changed)
    Q_PROPERTY(bool currentUploadedSelected READ currentUploadedSelected NOTIFY changed)
    Q_PROPERTY(bool uploadedLoading READ uploadedLoading NOTIFY changed)
    Q_PROPERTY(bool willRemoveUploaded READ willRemoveUploaded NOTIFY changed)
    Q_PROPERTY(QString applyTitle READ applyTitle NOTIFY changed)
    Q_PROPERTY(QString applySymbol READ applySymbol NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    enum class Choice { currentUploaded, defaultIcon };

    explicit EntityIconEditorModel(QObject* parent = nullptr);

    EntityIconActions* actions() const { return actions_; }
    void setActions(EntityIconActions* actions);
    QString entityType() const;
    void setEntityType(const QString& type);
    QString entityId() const;
    void setEntityId(const QString& id);
    const EntityIconState& icon() const { return icon_; }
    void setIcon(const EntityIconState& icon);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);

    const QString& selectedIconKey() const { return selectedIconKey_; }
    const QString& selectedColorHex() const { return selectedColorHex_; }
    bool working() const { return working_; }
    const QString& errorMessage() const { return errorMessage_; }
    const QString& statusMessage() const { return statusMessage_; }
    const QImage& uploadedImage() const { return uploadedImage_; }
    QVariant uploadedImageValue() const { return uploadedImage_.isNull() ? QVariant() : QVariant(uploadedImage_); }
    bool uploadedLoadFailed() const { return uploadedLoadFailed_; }
    bool hasUploadedIcon() const { return hasUploadedIcon_; }
    Choice choice() const { return choice_; }
    bool currentUploadedSelected() const { return choice_ == Choice::currentUploaded && hasUploadedIcon_; }
    bool uploadedLoading() const { return hasUploadedIcon_ && uploadedImage_.isNull() && !uploadedLoadFailed_; }
    bool willRemoveUploaded() const { return hasUploadedIcon_ && choice_ == Choice::defaultIcon; }
    QString applyTitle() const;
    QString applySymbol() const;
    QString hint() const;

    // The editor was shown: the choice starts from the icon, the limits are read again and the uploaded
    // image's preview is fetched.
    Q_INVOKABLE void open();
    Q_INVOKABLE void selectUploaded();
    // A default icon was picked: the choice leaves the uploaded image (an error line stays).
    Q_INVOKABLE void selectIconKey(const QString& key);
    Q_INVOKABLE void selectColor(const QString& hex);
    Q_INVOKABLE void apply();
    Q_INVOKABLE void upload(const QUrl& file);
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();

private:
    struct UploadedState {
        bool hasUploadedIcon;
        QImage image;
        bool loadFailed;
        Choice choice;
    };

    void configureInitialState();
    void loadPreviewIfNeeded();
    void finishAction(const EntityIconActions::Failure& failure);

    QPointer<EntityIconActions> actions_;
    EntityIconEntityType type_ = EntityIconEntityType::workspace;
    QUuid entityId_;
    EntityIconState icon_;
    QString languageCode_ = QStringLiteral("en");

    QString selectedIconKey_;
    QString selectedColorHex_;
    bool working_ = false;
    QString errorMessage_;
    QString statusMessage_;
    QImage uploadedImage_;
    bool uploadedLoadFailed_ = false;
    bool hasUploadedIcon_ = false;
    Choice choice_ = Choice::defaultIcon;
    // The preview being fetched or shown; a reply for an older one is dropped.
    QString previewKey_;
};

} // namespace yorvane
