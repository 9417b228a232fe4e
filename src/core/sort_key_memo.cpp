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

const SortKeyMemo::Slot* SortKeyMemo::slotOf(QStringView text, size_t hash) const
{
    if (slots_.empty())
        return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.textLength == 0)
            return &slot;
        // The text is compared too: two texts of one hash must not share a key.
        if (slot.hash == hash && slot.textLength - 1 == quint32(text.size())
            && std::memcmp(texts_.data() + slot.textAt, text.utf16(), size_t(text.size()) * sizeof(char16_t)) == 0)
            return &slot;
    }
}

std::optional<QByteArrayView> SortKeyMemo::find(QStringView text, const QString& localeId) const
{
    if (count_ == 0 || localeId != localeId_)
        return std::nullopt;
    const Slot* slot = slotOf(text, qHash(text));
    if (!slot || slot->textLength == 0)
        return std::nullopt;
    return QByteArrayView(keys_.constData() + slot->keyAt, qsizetype(slot->keyLength));
}

void SortKeyMemo::remember(const std::vector<QStringView>& texts, const SortKeys& keys, const QString& localeId,
                           size_t limit)
{
    if (localeId != localeId_ || count_ + texts.size() > limit) {
        clear();
        localeId_ = localeId;
    }
    for (size_t i = 0; i < texts.size(); ++i)
        add(texts[i], keys.key(i));
}

void SortKeyMemo::add(QStringView text, QByteArrayView key)
{
    if (texts_.size() + size_t(text.size()) >= kArenaLimit || size_t(keys_.size()) + size_t(key.size()) >= kArenaLimit)
        clear();
    // Kept at most half full, so a probe ends after a slot or two.
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    const size_t hash = qHash(text);
    auto* slot = const_cast<Slot*>(slotOf(text, hash));
    if (slot->textLength != 0)
        return;
    slot->hash = hash;
    slot->textAt = quint32(texts_.size());
    slot->textLength = quint32(text.size()) + 1;
    slot->keyAt = quint32(keys_.size());
    slot->keyLength = quint32(key.size());
    texts_.insert(texts_.end(), text.utf16(), text.utf16() + text.size());
    keys_.append(key);
    ++count_;
}

void SortKeyMemo::clear()
{
    texts_ = {};
    keys_ = {};
    slots_ = {};
    count_ = 0;
}

void SortKeyMemo::grow()
{
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max(kFirstSlots, old.size() * 2), Slot{});
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.textLength == 0)
            continue;
        size_t at = slot.hash & mask;
        while (slots_[at].textLength != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

} // namespace yorvane::icu
