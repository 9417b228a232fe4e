/*
 * Turns a set of icon inputs into what a view draws, and fetches the uploaded image when one
 * applies. Each setter ignores an equal value. Inputs that decide which uploaded image applies go
 * through inputChanged(), which updates the fetch before it emits changed(); the rest only emit.
 * The getters for sizes, key and content compute afresh from the stored inputs through the
 * workspace rules. A reply to loadImage() lands in customImage_ and customLoadFailed_ and emits
 * changed() once more.
 */
#include "features/workspace/entity_icon_look.h"

#include "features/kit/view_ids.h"
#include "features/workspace/entity_icon_asset_registry.h"
#include "features/workspace/workspace_rules.h"
#include "model/icons/entity_icon_png_processor.h"
#include "model/images/checked_image_reader.h"
#include "ui/icon_provider.h"

using namespace Qt::StringLiterals;

namespace yorvane {

EntityIconLook::EntityIconLook(QObject* parent)
    : QObject(parent)
{
}

void EntityIconLook::setActions(EntityIconActions* actions)
{
    if (actions_ == actions)
        return;
    actions_ = actions;
    // Another source may know the image where the last one did not.
    everFetched_ = false;
    inputChanged();
}

QString EntityIconLook::entityType() const
{
    return wireString(type_);
}

void EntityIconLook::setEntityType(const QString& type)
{
    // A text that names no known type counts as workspace, so entityType() can read back something
    // other than what was set.
    const EntityIconEntityType parsed = fromWireString<EntityIconEntityType>(type).value_or(EntityIconEntityType::workspace);
    if (parsed == type_)
        return;
    type_ = parsed;
    inputChanged();
}

QString EntityIconLook::entityId() const
{
    return viewIdText(entityId_.isNull() ? std::nullopt : std::optional<QUuid>(entityId_));
}

void EntityIconLook::setEntityId(const QString& id)
{
    // Text that yields no id becomes the null id, which clears the image and starts no fetch.
    const QUuid parsed = idFromView(id).value_or(QUuid());
    if (parsed == entityId_)
        return;
    entityId_ = parsed;
    inputChanged();
}

void EntityIconLook::setName(const QString& name)
{
    if (name_ == name)
        return;
    name_ = name;
    // The name is no part of the image's identity, so only the drawn initials need refreshing, not
    // the fetch.
    Q_EMIT changed();
}

void EntityIconLook::setIcon(const EntityIconState& icon)
{
    if (icon_ == icon)
        return;
    icon_ = icon;
    inputChanged();
}

void EntityIconLook::setFallbackSymbol(const QString& symbol)
{
    if (fallbackSymbol_ == symbol)
        return;
    fallbackSymbol_ = symbol;
    Q_EMIT changed();
}

void EntityIconLook::setSize(double size)
{
    if (qFuzzyCompare(size_, size))
        return;
    size_ = size;
    Q_EMIT changed();
}

void EntityIconLook::setCornerRadius(double radius)
{
    if (qFuzzyCompare(cornerRadius_, radius))
        return;
    cornerRadius_ = radius;
    Q_EMIT changed();
}

double EntityIconLook::radius() const
{
    // Zero counts as a given radius and makes square corners; a negative one selects the derived
    // value, such as 10.12 for a size of 44.
    return workspace::cornerRadius(size_, cornerRadius_ >= 0 ? std::optional<double>(cornerRadius_) : std::nullopt);
}

double EntityIconLook::symbolSize() const
{
    return workspace::symbolFontSize(size_);
}

double EntityIconLook::initialsSize() const
{
    return workspace::initialsFontSize(size_);
}

double EntityIconLook::assetPadding() const
{
    return workspace::assetPadding(size_);
}

QString EntityIconLook::key() const
{
    return workspace::viewKey(icon_.key, fallbackSymbol_);
}

QString EntityIconLook::tintHex() const
{
    return resolvedColorHex(icon_, type_);
}

QString EntityIconLook::content() const
{
    // The key is not empty even without an icon key or fallback, since viewKey() ends at the grid
    // symbol. An asset wins over a symbol of the same key.
    const QString drawn = key();
    if (EntityIconAssetRegistry::hasAsset(drawn))
        return u"asset"_s;
    if (!IconProvider::filePath(drawn).isEmpty())
        return u"symbol"_s;
    return u"initials"_s;
}

QString EntityIconLook::assetUrl() const
{
    return EntityIconAssetRegistry::assetUrl(key());
}

QString EntityIconLook::initials() const
{
    return workspace::initials(name_);
}

void EntityIconLook::componentComplete()
{
    complete_ = true;
    fetchIfKeyChanged();
}

void EntityIconLook::inputChanged()
{
    // Runs before the signal so that a view reading customImage in response no longer finds the
    // previous entity's picture.
    fetchIfKeyChanged();
    Q_EMIT changed();
}

void EntityIconLook::fetchIfKeyChanged()
{
    // QML sets properties one by one between classBegin() and componentComplete(); fetching then
    // would ask for half-set identities. An object built in C++ has complete_ true from the start
    // and fetches at once.
    if (!complete_)
        return;
    const QString key = workspace::imageTaskKey(type_, entityId_, icon_);
    // everFetched_ lets setActions() force a new fetch although the key is the same.
    if (everFetched_ && key == fetchedKey_)
        return;
    everFetched_ = true;
    fetchedKey_ = key;
    customImage_ = QImage();
    customLoadFailed_ = false;
    if (icon_.mode != EntityIconMode::custom || !actions_ || entityId_.isNull())
        return;
    // The reply may come after this object is gone, so the callback holds a guarded pointer
    // instead of this.
    QPointer<EntityIconLook> self(this);
    actions_->loadImage(type_, entityId_, [self, key](const QByteArray& png, const EntityIconActions::Failure& failure) {
        if (!self || self->fetchedKey_ != key)
            return;
        // The icon the backend sends is read as any picture from outside is.
        const QImage image = failure ? QImage()
                                     : CheckedImageReader::readBytes(png, {}, Qt::KeepAspectRatio,
                                                                     EntityIconPNGProcessor::sourceLimits());
        self->customImage_ = image;
        // A failed request and bytes that cannot be read as an image end alike: null image, flag
        // set.
        self->customLoadFailed_ = image.isNull();
        Q_EMIT self->changed();
    });
}

} // namespace yorvane
