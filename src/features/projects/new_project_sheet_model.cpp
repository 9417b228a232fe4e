/*
 * Holds the new-project sheet's inputs and turns a chosen file into a stored PNG and a preview.
 * pickIcon() copies what the read needs, then hands the decoding to runAsync; its callbacks put
 * the result into the icon fields. A generation ticket ties each result to its pick, and
 * clearIcon() advances the same generation. The mode can change after a pick, so
 * validateForCreate() applies the cloud limit again just before creation.
 */
#include "features/projects/new_project_sheet_model.h"

#include "core/error.h"
#include "features/projects/project_icon_loader.h"
#include "features/projects/projects_metrics.h"
#include "localization/app_localization.h"
#include "model/icons/entity_icon_png_processor.h"
#include "model/images/checked_image_reader.h"
#include "ui/y_sizes.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace yorvane {

namespace {

// What the background read hands back to the model. Either error is set and the other fields are
// empty, or error is empty and the other fields describe the accepted icon.
struct PickedIcon {
    QByteArray bytes;
    QString preview;
    // Size of the file as chosen, not of the re-encoded bytes: a 6 MB source counts as 6 MB
    // however small its 512-pixel PNG turns out.
    qint64 sourceBytes = 0;
    QString error; // empty when the file is taken
};

// Encodes in memory; a null image cannot be saved and gives an empty array.
QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

QString NewProjectSheetModel::cloudIconErrorText(const QString& languageCode)
{
    // The sizes stay in the sentence: each language writes its own units ("Mo", "МБ") and word order.
    return AppLocalization::localized(
        QStringLiteral("Cloud PNG source must be 5 MB or smaller. The cloud stores it compressed at 512x512 and 512 KB."),
        languageCode);
}

QString NewProjectSheetModel::notAPngText() { return QStringLiteral("Selected file is not a valid PNG."); }

NewProjectSheetModel::NewProjectSheetModel(QObject* parent)
    : QObject(parent)
{
}

void NewProjectSheetModel::setName(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    Q_EMIT nameChanged();
}

void NewProjectSheetModel::setMode(const QString& mode)
{
    // Normalised before the comparison, so mode_ holds one of two values. Any text other than
    // exactly "local" becomes "cloud", including "Local" or an empty string.
    const QString value = mode == u"local" ? QStringLiteral("local") : QStringLiteral("cloud");
    if (value == mode_)
        return;
    mode_ = value;
    Q_EMIT modeChanged();
}

QString NewProjectSheetModel::iconHelpText(const QString& mode, const QString& languageCode)
{
    if (mode == u"local")
        return AppLocalization::localized(QStringLiteral("Optional. Stored only on this computer; no size limit."), languageCode);
    return AppLocalization::localized(QStringLiteral("Optional. Source up to 5 MB; the cloud stores 512x512 / 512 KB."), languageCode);
}

QString NewProjectSheetModel::pickerMessage(const QString& mode, const QString& languageCode)
{
    if (mode == u"local")
        return AppLocalization::localized(QStringLiteral("Choose a PNG icon. Local icons stay on this computer without a size limit."),
                  languageCode);
    return AppLocalization::localized(QStringLiteral("Choose a PNG icon. Cloud icons are compressed to 512x512 and 512 KB."),
                                      languageCode);
}

void NewProjectSheetModel::setIconError(const QString& error)
{
    if (error == iconError_)
        return;
    iconError_ = error;
    Q_EMIT iconErrorChanged();
}

void NewProjectSheetModel::pickIcon(const QUrl& file, const QString& languageCode)
{
    // Returns before a ticket is taken, so a read already running keeps its claim on the icon.
    if (!file.isLocalFile())
        return;
    // Outdates any earlier read: after picking A and then B, B is kept even if A finishes last.
    const Generation::Ticket ticket = generation_.next();
    reading_ = true;
    Q_EMIT isReadingIconChanged();
    // The path, the mode and the translated error are fixed here and captured by value, so the
    // background work reads no member of the model. A mode switched during the read does not
    // affect that read.
    const QString path = file.toLocalFile();
    const bool cloud = mode_ == u"cloud";
    const QString tooLarge = cloudIconErrorText(languageCode);
    runAsync(
        this,
        [path, cloud, tooLarge] {
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly))
                return PickedIcon{{}, {}, 0, source.errorString()};
            // Tested before any decoding. Exactly 5242880 bytes still passes; one byte more is
            // refused in cloud mode.
            if (cloud && source.size() > cloudIconLimit)
                return PickedIcon{{}, {}, 0, tooLarge};
            // One decode, through the checked reader with the limits of a workspace icon, makes both the
            // stored icon and its preview.
            const CheckedImageReader::Limits limits = EntityIconPNGProcessor::sourceLimits();
            const std::optional<CheckedImageReader::Header> header = CheckedImageReader::inspect(source, limits);
            if (!header || header->format != "png")
                return PickedIcon{{}, {}, 0, notAPngText()};
            // The aspect ratio is kept within the square, so a 2048x1024 source comes out as
            // 512x256.
            const QImage image =
                CheckedImageReader::read(source, QSize(storedIconSide, storedIconSide), Qt::KeepAspectRatio, limits);
            if (image.isNull())
                return PickedIcon{{}, {}, 0, notAPngText()};
            // Cut to the preview's rounded square (the card radius) at twice its size, as a tile's picture is.
            const ProjectsMetrics metrics;
            const int side = int(metrics.cardTile * 2);
            // The radius is in pixels of the doubled tile, so it doubles with the side to keep the
            // corner's proportion.
            const QByteArray preview = pngOf(ProjectIconLoader::roundedTile(image, side, YSizes::radiusCard * 2));
            return PickedIcon{pngOf(image), QStringLiteral("data:image/png;base64,") + QString::fromLatin1(preview.toBase64()),
                              source.size(), {}};
        },
        [this, ticket, name = QFileInfo(path).fileName()](const PickedIcon& picked) {
            // A late result of an earlier pick must not lower reading_ while the newer file is
            // still being read.
            if (!generation_.isCurrent(ticket))
                return;
            reading_ = false;
            Q_EMIT isReadingIconChanged();
            if (!picked.error.isEmpty()) {
                setIconError(picked.error);
                return;
            }
            // The icon fields are replaced together before iconChanged(), because data, preview
            // and name are all announced by that one signal.
            iconData_ = picked.bytes;
            iconPreview_ = picked.preview;
            iconSourceBytes_ = picked.sourceBytes;
            iconName_ = name;
            Q_EMIT iconChanged();
            // Removes the message an earlier refused file may have left.
            setIconError({});
        },
        [this, ticket](const QString& message) {
            if (!generation_.isCurrent(ticket))
                return;
            reading_ = false;
            Q_EMIT isReadingIconChanged();
            setIconError(message);
        });
}

void NewProjectSheetModel::clearIcon()
{
    // Done first, so that a read still under way cannot put its icon back after the clear.
    generation_.next();
    iconData_.clear();
    iconPreview_.clear();
    iconSourceBytes_ = 0;
    iconName_.clear();
    Q_EMIT iconChanged();
    setIconError({});
}

// Catches an 8 MB file picked in local mode, where no limit applies, when the mode was then
// switched to cloud. With no icon the size is 0 and the check passes.
bool NewProjectSheetModel::validateForCreate(const QString& languageCode)
{
    if (mode_ == u"local" || iconSourceBytes_ <= cloudIconLimit)
        return true;
    setIconError(cloudIconErrorText(languageCode));
    return false;
}

} // namespace yorvane
