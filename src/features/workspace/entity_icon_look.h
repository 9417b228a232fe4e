#pragma once

#include "features/workspace/entity_icon_actions.h"
#include "model/entity_icon_state.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What an entity icon view draws: the uploaded image once it has been fetched, else the default look (an
// image asset, a symbol or the initials on the icon's tint) and its sizes. The image is fetched once per
// entity, mode and upload time; a failed fetch keeps the default look without a word.
class EntityIconLook : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(yorvane::EntityIconActions* actions READ actions WRITE setActions NOTIFY changed)
    // The entity type's raw value ("workspace").
    Q_PROPERTY(QString entityType READ entityType WRITE setEntityType NOTIFY changed)
    Q_PROPERTY(QString entityId READ entityId WRITE setEntityId NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(yorvane::EntityIconState icon READ icon WRITE setIcon NOTIFY changed)
    // Empty: none given.
    Q_PROPERTY(QString fallbackSymbol READ fallbackSymbol WRITE setFallbackSymbol NOTIFY changed)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY changed)
    // Negative: none given.
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)

    Q_PROPERTY(double radius READ radius NOTIFY changed)
    Q_PROPERTY(double symbolSize READ symbolSize NOTIFY changed)
    Q_PROPERTY(double initialsSize READ initialsSize NOTIFY changed)
    Q_PROPERTY(double assetPadding READ assetPadding NOTIFY changed)
    Q_PROPERTY(QString key READ key NOTIFY changed)
    Q_PROPERTY(QString tintHex READ tintHex NOTIFY changed)
    // "asset", "symbol" or "initials".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString assetUrl READ assetUrl NOTIFY changed)
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
    // The fetched image (a QImage), or nothing.
    Q_PROPERTY(QVariant customImage READ customImageValue NOTIFY changed)
    Q_PROPERTY(bool showsCustomImage READ showsCustomImage NOTIFY changed)
    Q_PROPERTY(bool customLoadFailed READ customLoadFailed NOTIFY changed)

public:
    explicit EntityIconLook(QObject* parent = nullptr);

    EntityIconActions* actions() const { return actions_; }
    void setActions(EntityIconActions* actions);
    QString entityType() const;
    void setEntityType(const QString& type);
    QString entityId() const;
    void setEntityId(const QString& id);
    const QString& name() const { return name_; }
    void setName(const QString& name);
    const EntityIconState& icon() const { return icon_; }
    void setIcon(const EntityIconState& icon);
    const QString& fallbackSymbol() const { return fallbackSymbol_; }
    void setFallbackSymbol(const QString& symbol);
    double size() const { return size_; }
    void setSize(double size);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);

    double radius() const;
    double symbolSize() const;
    double initialsSize() const;
    double assetPadding() const;
    QString key() const;
    QString tintHex() const;
    QString content() const;
    QString assetUrl() const;
    QString initials() const;
    const QImage& customImage() const { return customImage_; }
    QVariant customImageValue() const { return customImage_.isNull() ? QVariant() : QVariant(customImage_); }
    bool showsCustomImage() const { return icon_.mode == EntityIconMode::custom && !customImage_.isNull(); }
    bool customLoadFailed() const { return customLoadFailed_; }

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void inputChanged();
    void fetchIfKeyChanged();

    QPointer<EntityIconActions> actions_;
    EntityIconEntityType type_ = EntityIconEntityType::workspace;
    QUuid entityId_;
    QString name_;
    EntityIconState icon_;
    QString fallbackSymbol_;
    double size_ = 44;
    double cornerRadius_ = -1;
    QImage customImage_;
    bool customLoadFailed_ = false;
    bool complete_ = true;
    // The identity of the image shown or being fetched; a reply for an older one is dropped.
    QString fetchedKey_;
    bool everFetched_ = false;
};

} // namespace yorvane
