/*
 * Converts the object keys of a JSON text to camelCase in one pass and then parses the result
 * once. The scan keeps a stack of open objects with their keys, so that it can tell when a
 * rewritten key meets another one. Where rewriting the text is not enough, it gives up with
 * nothing, and the caller parses the untouched body and converts the tree.
 */
#include "backend/reply_keys.h"

#include "core/json.h"

#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

namespace yorvane {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Replies repeat a handful of keys thousands of times: each distinct key is converted once.
class KeyCache {
public:
    // The returned view points into this cache and is valid only as long as the cache lives.
    std::string_view camel(std::string_view snake)
    {
        for (const auto& [from, to] : entries_) {
            if (from == snake)
                return to;
        }
        // Latin-1 loses nothing here, because the caller passes on only ASCII keys.
        const QByteArray converted
            = json::snakeToCamel(QString::fromLatin1(snake.data(), qsizetype(snake.size()))).toLatin1();
        // A deque keeps earlier entries in place, so views of them stay valid.
        entries_.emplace_back(std::string(snake), std::string(converted.constData(), std::size_t(converted.size())));
        return entries_.back().second;
    }

private:
    std::deque<std::pair<std::string, std::string>> entries_;
};

// `text` views either the body or the KeyCache, so both must outlive the list of keys.
struct Key {
    std::string_view text;
    bool rewritten;
};

// Whether a rewritten key of the object that starts at `first` meets another of its keys.
bool collides(const std::vector<Key>& keys, std::size_t first)
{
    // Running to the end of the list is right because the keys of inner objects are removed when
    // those close. In {"user_id":1,"userId":2} both keys end up as "userId", which is a collision.
    for (std::size_t i = first; i < keys.size(); ++i) {
        if (!keys[i].rewritten)
            continue;
        for (std::size_t j = first; j < keys.size(); ++j) {
            if (i != j && keys[i].text == keys[j].text)
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<QByteArray> camelCaseKeysInText(const QByteArray& body)
{
    QByteArray out;
    out.reserve(body.size());
    KeyCache cache;
    std::vector<Key> keys;            // the keys of every open object, innermost last
    std::vector<std::size_t> objects; // where each open object's keys start
    std::vector<bool> anyRewritten;
    const char* const data = body.constData();
    const qsizetype size = body.size();
    // Input before this position is already dealt with in `out`; the rest is copied in chunks.
    qsizetype copied = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '{') {
            objects.push_back(keys.size());
            anyRewritten.push_back(false);
        } else if (c == '}') {
            if (!objects.empty()) {
                // The pairwise comparison runs only for objects with a rewritten key.
                if (anyRewritten.back() && collides(keys, objects.back()))
                    return std::nullopt;
                keys.resize(objects.back());
                objects.pop_back();
                anyRewritten.pop_back();
            }
        } else if (c == '"') {
            const qsizetype start = i + 1;
            // Most of a large reply is string content: find its end with memchr, stepping over escaped quotes.
            qsizetype end = start;
            for (;;) {
                const void* quote = std::memchr(data + end, '"', std::size_t(size - end));
                if (!quote) {
                    end = size;
                    break;
                }
                end = static_cast<const char*>(quote) - data;
                qsizetype backslashes = 0;
                // An even number of backslashes leaves the quote unescaped: in a\" the one
                // backslash escapes it, in a\\" the two form a pair and the string ends.
                while (end - backslashes - 1 >= start && data[end - backslashes - 1] == '\\')
                    ++backslashes;
                if (backslashes % 2 == 0)
                    break;
                ++end;
            }
            if (end >= size)
                break; // unterminated: the parse reports it
            qsizetype next = end + 1;
            while (next < size && isSpace(data[next]))
                ++next;
            // A string followed by a colon is a key; any other is a value and stays as it is.
            if (next < size && data[next] == ':' && !objects.empty()) {
                const std::string_view key(data + start, std::size_t(end - start));
                if (key.find('\\') != std::string_view::npos)
                    return std::nullopt;
                std::string_view final = key;
                if (key.find('_') != std::string_view::npos) {
                    for (const char b : key) {
                        if (static_cast<unsigned char>(b) >= 0x80)
                            return std::nullopt;
                    }
                    final = cache.camel(key);
                }
                const bool rewritten = final != key;
                if (rewritten) {
                    out.append(data + copied, start - copied);
                    out.append(final.data(), qsizetype(final.size()));
                    // The closing quote is left for the next chunk.
                    copied = end;
                    anyRewritten.back() = true;
                }
                // Unchanged keys are recorded too, since a rewritten one may meet them.
                keys.push_back({final, rewritten});
            }
            // Jumping to the closing quote keeps braces inside strings from being counted.
            i = end;
        }
    }
    out.append(data + copied, size - copied);
    return out;
}

QJsonValue parseReplyWithCamelCaseKeys(const QByteArray& body)
{
    if (std::optional<QByteArray> rewritten = camelCaseKeysInText(body))
        return json::parse(*rewritten);
    return json::camelCaseKeys(json::parse(body));
}

} // namespace yorvane
