/*
 * Names the sections of cloud usage and sorts them for display, with the shown name deciding
 * between sections of equal size.
 */
#include "model/cloud_usage_status.h"

#include "core/icu_locale.h"
#include "model/current_locale.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

QString CloudUsageSectionStatus::label() const
{
    static const std::array<std::pair<QStringView, QStringView>, 6> known{
        {{u"projects", u"Projects"}, {u"tasks", u"Tasks"}, {u"notes", u"Notes"}, {u"finance", u"Finance"},
         {u"vault", u"Vault"}, {u"documents", u"Documents"}}};
    for (const auto& [k, name] : known) {
        if (key == k)
            return name.toString();
    }
    // Separators become blanks first, because the loop starts a new word after each blank:
    // "shared_FILES-old" ends as "Shared Files Old".
    QString text = key;
    text.replace(u'_', u' ').replace(u'-', u' ');
    bool wordStart = true;
    for (QChar& c : text) {
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = c == u' ';
    }
    return text;
}

void CloudUsageStatus::sortSections(QList<CloudUsageSectionStatus>& sections)
{
    const QString localeId = currentLocaleId();
    std::stable_sort(sections.begin(), sections.end(), [&](const auto& a, const auto& b) {
        if (a.usedBytes != b.usedBytes)
            return a.usedBytes > b.usedBytes;
        // Compares labels rather than keys, so ties follow the English names from label(), not
        // their translations.
        return icu::compare(a.label(), b.label(), localeId) < 0;
    });
}

} // namespace yorvane
