#include "core/sort_key_memo.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <limits>

namespace yorvane::icu {

namespace {

constexpr size_t kFirstSlots = 1024;
constexpr size_t kArenaLimit = std::numeric_limits<quint32>::max();

} // namespace

bool SortKeyMemo::holds(const Entry& entry, QStringView text) const
{
    return entry.textLength == quint32(text.size())
        && std::memcmp(texts_.data() + entry.textAt, text.utf16(), size_t(text.size()) * sizeof(char16_t)) == 0;
}

const quint32& SortKeyMemo::slotOf(QStringView text, size_t hash) const
{
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const quint32& slot = slots_[at];
        // The text is compared too: two texts of one hash must not share a key.
        if (slot == 0 || (entries_[slot - 1].hash == hash && holds(entries_[slot - 1], text)))
            return slot;
    }
}

std::optional<QByteArrayView> SortKeyMemo::find(QStringView text, size_t& next) const
{
    if (entries_.empty())
        return std::nullopt;
    // A read of the same rows asks in the same order: the entry after the last one found is tried before the
    // hash, which would look in a new place of a large table for every text.
    size_t found = next;
    if (found >= entries_.size() || !holds(entries_[found], text)) {
        const quint32 slot = slotOf(text, qHash(text));
        if (slot == 0)
            return std::nullopt;
        found = slot - 1;
    }
    next = found + 1;
    const Entry& entry = entries_[found];
    return QByteArrayView(keys_.constData() + entry.keyAt, qsizetype(entry.keyLength));
}

void SortKeyMemo::remember(const std::vector<QStringView>& texts, const SortKeys& keys, const QString& localeId,
                           size_t limit)
{
    if (localeId != localeId_ || entries_.size() + texts.size() > limit) {
        clear();
        localeId_ = localeId;
    }
    for (size_t i = 0; i < texts.size(); ++i)
        add(texts[i], keys.key(i));
}

void SortKeyMemo::add(QStringView text, QByteArrayView key)
{
    if (texts_.size() + size_t(text.size()) >= kArenaLimit
        || size_t(keys_.size()) + size_t(key.size()) >= kArenaLimit)
        clear();
    // Kept at most half full, so a probe ends after a slot or two.
    if ((entries_.size() + 1) * 2 > slots_.size())
        grow();
    const size_t hash = qHash(text);
    auto& slot = const_cast<quint32&>(slotOf(text, hash));
    if (slot != 0)
        return;
    entries_.push_back({hash, quint32(texts_.size()), quint32(text.size()), quint32(keys_.size()), quint32(key.size())});
    slot = quint32(entries_.size());
    texts_.insert(texts_.end(), text.utf16(), text.utf16() + text.size());
    keys_.append(key);
}

void SortKeyMemo::clear()
{
    texts_ = {};
    keys_ = {};
    entries_ = {};
    slots_ = {};
}

void SortKeyMemo::grow()
{
    slots_.assign(std::max(kFirstSlots, slots_.size() * 2), 0);
    const size_t mask = slots_.size() - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        size_t at = entries_[i].hash & mask;
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = quint32(i + 1);
    }
}

} // namespace yorvane::icu
