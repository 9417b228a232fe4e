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
    // Whether it holds keys of `localeId`.
    bool holdsKeysOf(const QString& localeId) const { return !entries_.empty() && localeId == localeId_; }
    // The key kept for `text`, if any; valid until the next remember() or clear(). Reads ask for their texts in
    // the order they were kept: `next` is where to look first, and is moved past the text found.
    std::optional<QByteArrayView> find(QStringView text, size_t& next) const;
    // Keeps keys.key(i) for texts[i], in their order. A memo of another locale starts again; so does one that
    // would then hold more than `limit` texts, which keeps it near the size of the reads that fill it.
    void remember(const std::vector<QStringView>& texts, const SortKeys& keys, const QString& localeId,
                  size_t limit);

private:
    struct Entry {
        size_t hash = 0;
        quint32 textAt = 0;
        quint32 textLength = 0;
        quint32 keyAt = 0;
        quint32 keyLength = 0;
    };

    bool holds(const Entry& entry, QStringView text) const;
    // The slot of `text`: the number of its entry + 1, or the free slot where it would go (0).
    const quint32& slotOf(QStringView text, size_t hash) const;
    void add(QStringView text, QByteArrayView key);
    void grow();
    void clear();

    QString localeId_;
    std::vector<char16_t> texts_;
    QByteArray keys_;
    // In the order they were kept.
    std::vector<Entry> entries_;
    std::vector<quint32> slots_;
};

} // namespace yorvane::icu
