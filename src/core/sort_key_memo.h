#pragma once

#include "core/icu_locale.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace yorvane::icu {

// Collation keys made before, by text, for one locale. Each overview read orders every title of the account
// again, and after one edit all but one of them are the titles the last read keyed. Not locked: the owner
// guards it.
class SortKeyMemo {
public:
    // The key kept for `text` in `localeId`, if any; valid until the next remember() or clear().
    std::optional<QByteArrayView> find(QStringView text, const QString& localeId) const;
    // Keeps keys.key(i) for texts[i]. A memo of another locale starts again; so does one that would then hold
    // more than `limit` texts, which keeps it near the size of the reads that fill it.
    void remember(const std::vector<QStringView>& texts, const SortKeys& keys, const QString& localeId,
                  size_t limit);
    void clear();
    size_t size() const { return count_; }

private:
    struct Slot {
        size_t hash = 0;
        quint32 textAt = 0;
        // Length + 1; 0 marks a free slot.
        quint32 textLength = 0;
        quint32 keyAt = 0;
        quint32 keyLength = 0;
    };

    const Slot* slotOf(QStringView text, size_t hash) const;
    void add(QStringView text, QByteArrayView key);
    void grow();

    QString localeId_;
    std::vector<char16_t> texts_;
    QByteArray keys_;
    std::vector<Slot> slots_;
    size_t count_ = 0;
};

} // namespace yorvane::icu
